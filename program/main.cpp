/*
 * Passes on only argv[0], which RunProgram() accepts even when null, and returns its exit code.
 */
#include "program/run_program.h"

int main(int /*argc*/, char* argv[]) {
    return RunProgram(argv[0]);
}
