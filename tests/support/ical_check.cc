// ical_check: reads an iCalendar object from standard input with libical's
// parser and reports every problem the parser or its RFC restriction check
// finds, with the RFC 5545 restriction check (one line each, on standard
// output). Exit status 0 when there is
// none, 1 otherwise. The export tests run it on kron's output.
#include <libical/ical.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Problems the parser marks with X-LIC-ERROR properties, in `c` and below.
int report_errors(icalcomponent* c) {
  int n = 0;
  for (icalproperty* p =
           icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY);
       p != nullptr;
       p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
    std::printf("%s\n", icalproperty_get_xlicerror(p));
    ++n;
  }
  for (icalcomponent* k =
           icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT);
       k != nullptr;
       k = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
    n += report_errors(k);
  return n;
}

}  // namespace

int main() {
  std::string text((std::istreambuf_iterator<char>(std::cin)),
                   std::istreambuf_iterator<char>());
  icalcomponent* root = icalparser_parse_string(text.c_str());
  if (root == nullptr) {
    std::printf("no component\n");
    return 1;
  }
  int problems = 0;
  if (icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
    std::printf("not a VCALENDAR\n");
    ++problems;
  }
  icalrestriction_check(root);
  problems += report_errors(root);
  int events = 0;
  for (icalcomponent* e =
           icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
       e != nullptr;
       e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
    ++events;
  std::fprintf(stderr, "%d events\n", events);
  icalcomponent_free(root);
  return problems == 0 ? 0 : 1;
}
