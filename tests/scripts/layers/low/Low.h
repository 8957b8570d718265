/*
 * Declares the lowest layer's function and includes no other header.
 */
#pragma once

int low();
