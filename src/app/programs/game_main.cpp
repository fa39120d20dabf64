/*
 * Passes the command line and version to play and returns its status.
 */
#include "app/programs.hpp"

int main(int argc, char** argv) {
    return morvex::play({argc, argv, MORVEX_VERSION});
}
