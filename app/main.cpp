/*
 * Drops the program name and passes the other arguments to RunCommandLine.
 */
#include <string>
#include <vector>

#include "app/host.h"

int main(int argc, char** argv) { return app::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc)); }
