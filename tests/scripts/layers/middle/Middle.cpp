/*
 * Adds low's 1 to the helper's 2, giving 3.
 */
#include "middle/Middle.h"

#include "detail/Helper.h"

int middle() { return low() + helper(); }
