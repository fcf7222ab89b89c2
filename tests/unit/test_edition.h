// The edition a unit test binary is linked with, for the expectations that
// differ between them; unit/en and unit/de each define it.
#pragma once

extern const bool EDITION_GERMAN;
