// katalog-completion TEMPLATE OUT writes the shell's completion of katalog-tool, its option lists
// filled in from the option table; katalog-completion --table prints what it should offer.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "completion.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--table") {
        std::cout << katalog::CompletionTable();
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: katalog-completion TEMPLATE OUT | --table\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream out(argv[2], std::ios::binary);
    out << katalog::BashCompletion(script);
    out.close();
    if (!in.is_open() || script.empty() || !out) {
        std::cerr << "katalog-completion: cannot make " << argv[2] << " from " << argv[1] << '\n';
        return 2;
    }
    return 0;
}
