/*
 * Exits with 0 when the layers add up to 4, otherwise 1.
 */
#include "top/Top.h"

int main() { return top() == 4 ? 0 : 1; }
