// orvanel: the periodic table of the elements.
#include "OrvanelMain.h"

int main() { return OrvanelMain(); }
