// Program start-up: options, console record, run loop and exit sequence.
#pragma once

// Runs the whole program; returns the exit status.
int cslMain(int argc, char** argv);
