/*
 * Passes the command line and version to drive and returns its status.
 */
#include "app/programs.hpp"

int main(int argc, char** argv) {
    return morvex::drive({argc, argv, MORVEX_VERSION});
}
