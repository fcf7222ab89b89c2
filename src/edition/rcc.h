// rcc.h: the texts and formats of date variables and text expansion that the
// two editions tell apart.
#pragma once

// Warnings on date variables and dubious resource lines.
extern const char* RCC_WARN_INVALID;       // 112, letter and origin
extern const char* RCC_WARN_UNDEFINED;     // 113, letter and origin
extern const char* RCC_WARN_ARG_IGNORED;   // the command-line argument
extern const char* RCC_WARN_LINE_IGNORED;  // line number and line text
extern const char* RCC_WARN_ABORT;         // the abort level's last word

