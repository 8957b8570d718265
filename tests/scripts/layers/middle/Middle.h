/*
 * Includes Low.h, so whoever includes this header also gets low().
 */
#pragma once
#include "low/Low.h"

int middle();
