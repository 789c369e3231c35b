#pragma once
// A toolkit header that reaches up into a section: the layer check must reject it.
#include "wheels/obozn.h"
