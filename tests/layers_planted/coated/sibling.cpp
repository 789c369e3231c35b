// A section that includes a sibling section: the layer check must reject it.
#include "wheels/tip1.h"
