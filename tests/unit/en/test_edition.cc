// This binary's edition for the expectations of the common unit tests.
#include "../test_edition.h"

const bool EDITION_GERMAN = false;
