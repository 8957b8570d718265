/*
 * Supplies the 1 that the middle and top layers add up.
 */
#include "low/Low.h"

#include <string>

int low() { return 1; }
