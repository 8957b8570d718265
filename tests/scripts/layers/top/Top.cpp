/*
 * Adds low's 1 to middle's 3, giving 4.
 */
#include "top/Top.h"

#include "low/Low.h"
#include "middle/Middle.h"

int top() { return low() + middle(); }
