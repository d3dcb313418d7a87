// Writes the texts the page shows before its module is loaded into a small
// script of the page, from the same table the module answers, and how long
// it waits before it says that another tab holds the program.

#include "WindowTexts.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rixam-startup-texts FILE\n";
        return 2;
    }
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& text : rixam::presentation::startupTexts()) {
        texts[std::string(text.name)] = text.text;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << "// Written when the page is built, from the windows' texts.\n"
         << "export default " << texts.dump(4) << ";\n"
         << "export const alreadyOpenDelay = " << rixam::presentation::kAlreadyOpenDelay << ";\n";
    file.close();
    if (!file) {
        std::cerr << "rixam-startup-texts: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
