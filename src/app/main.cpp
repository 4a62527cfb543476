/*
 * Passes the program path to RunProgram() and returns its exit code.
 */
#include "app/program.h"

int main(int, char** argv) { return pelmora::RunProgram(argv[0]); }
