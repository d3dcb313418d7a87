/*
 * Wraps the standard streams in a console and hands it with the arguments to runCli, whose result
 * becomes the exit status.
 */
#include "Command.h"

#include "util/TextFile.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    rixam::textfile::letWritesFailPastTheFileSizeLimit();
    std::vector<std::string> args(argv + 1, argv + argc);
    // Redirecting either input or output makes the flag false.
    rixam::cli::Console console{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1};
    return rixam::cli::runCli(args, console);
}
