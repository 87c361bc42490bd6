// BDataIO: the interface of byte streams.
#include "BDataIO.h"

BDataIO::~BDataIO() = default;
