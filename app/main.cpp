// orvanel: the periodic table of the elements.
#include "OrvanelMain.h"

int main(int, char** argv) { return OrvanelMain(argv[0]); }
