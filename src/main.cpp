// Entry point: everything happens in the start-up code.
#include "startup/startup.h"

int main(int argc, char** argv) { return cslMain(argc, argv); }
