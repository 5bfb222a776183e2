// In a window one pixel is one pixel.

#include "gustina.h"

double gustinaPiksela() { return 1; }
int razmeraSlova() { return 1; }
