/*
 * Hands RunHost a factory, so the host decides when the Application is made.
 */
#include "app/Application.h"

int main(int argc, char** argv) {
    return RunHost(argc, argv, [] { return std::make_unique<Application>(); });
}
