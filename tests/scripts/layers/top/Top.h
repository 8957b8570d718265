/*
 * Declares top() without bringing in the layers below it.
 */
#pragma once

int top();
