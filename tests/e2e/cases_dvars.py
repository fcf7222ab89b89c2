"""Date variables end to end: -v and its long forms on the command line,
definitions and operations in resource files, the scopes across files and
includes (--hidden), and the warnings 112/113 under --debug with the abort
level. The period is the year 1995 seen from 1 January (-cy); the dates
used are no holidays of either edition, so only the text of an entry
tells which definition made it."""


def stderr_starts(prefix):
    """The run's standard error begins with `prefix` (the usage line and
    the hint that follow belong to the driver)."""
    def check(out, err, status, scratch):
        want = prefix.encode('latin-1')
        if not err.startswith(want):
            return 'stderr does not start with %r: %r' % (want, err[:200])
        return None
    return check


def list_en(*lines):
    return '\nFixed date list:\n\n' + ''.join(l + '\n' for l in lines)


def list_de(*lines):
    return '\nTerminliste:\n\n' + ''.join(l + '\n' for l in lines)


CASES = [
    dict(
        name='global_variable_relative_line',
        ed='en',
        args=['%19950101', '-cy', '-v', 'a=1127'],
        files={'kronrc': '0000@a-1 day before a\n0000@a+1thu thursday after a\n'},
        stdout=list_en("Sun, Nov  26'th 1995: day before a",
                       "Thu, Nov  30'th 1995: thursday after a"),
    ),
    dict(
        name='global_definitions_list_and_long_forms',
        ed='en',
        args=['%19950101', '-cy', '-v', 'a=1127:b=054', '--assign=c=0606',
              '--date-variable=d=c'],
        files={'kronrc': '0000@a a\n0000@b b\n0000@c c\n0000@d d copies c\n'},
        stdout=list_en("Thu, May   4'th 1995: b",
                       "Tue, Jun   6'th 1995: c",
                       "Tue, Jun   6'th 1995: d copies c",
                       "Mon, Nov  27'th 1995: a"),
    ),
    dict(
        name='global_definitions_in_german',
        ed='de',
        args=['%19950101', '-cy', '-v', 'a=1127:b=054'],
        files={'kronrc': '0000@a a\n0000@b b\n'},
        stdout=list_de("Do,   4 Mai 1995: b", "Mo,  27 Nov 1995: a"),
    ),
    # Malformed command-line definitions: error 114 with the definition.
    dict(name='e_is_no_variable_114_en', ed='en',
         args=['%19950101', '-cy', '-v', 'e=0101'], stdout='', stderr=None,
         status=114,
         check=stderr_starts('\nkron: Abort, illegal date variable operation (e=0101)\n')),
    dict(name='e_is_no_variable_114_de', ed='de',
         args=['%19950101', '-cy', '-v', 'e=0101'], stdout='', stderr=None,
         status=114,
         check=stderr_starts('\nkron: Abbruch, illegale Datumvariablen-Operation (e=0101)\n')),
    dict(name='no_leap_day_on_the_command_line_114',
         args=['%19960101', '-cy', '-v', 'a=0229'], stdout='', stderr=None,
         status=114, check=stderr_starts('\nkron: Ab')),
    dict(name='day_beyond_the_month_114', ed='en',
         args=['%19950101', '-cy', '-v', 'b=0101:a=1131'], stdout='',
         stderr=None, status=114,
         check=stderr_starts('\nkron: Abort, illegal date variable operation (a=1131)\n')),
    dict(name='relative_value_on_the_command_line_114', ed='en',
         args=['%19950101', '-cy', '-v', 'a=@e+1'], stdout='', stderr=None,
         status=114,
         check=stderr_starts('\nkron: Abort, illegal date variable operation (a=@e+1)\n')),
    dict(name='malformed_value_part_is_a_date_part_error', ed='en',
         args=['%19950101', '-cy', '-v', 'a=13'], stdout='',
         stderr="\nkron: Abort, invalid month field(13) in resource file `Internal'\nLine 0: a=13\n",
         status=122),
    # Resource file definitions are evaluated for the processed year.
    dict(
        name='leap_day_in_a_leap_year',
        ed='en',
        args=['%19960101', '-cy'],
        files={'kronrc': 'a=0229\n0000@a leap day\n'},
        stdout=list_en("Thu, Feb  29'th 1996: leap day"),
    ),
    dict(name='leap_day_in_a_common_year_114_en', ed='en',
         args=['%19950101', '-cy'],
         files={'kronrc': 'a=0229\n0000@a leap day\n'},
         stdout='',
         stderr="\nkron: Abort, illegal date variable operation in resource file `kronrc'\nLine 1: a=0229\n",
         status=114),
    dict(name='leap_day_in_a_common_year_114_de', ed='de',
         args=['%19950101', '-cy'],
         files={'kronrc': 'a=0229\n0000@a leap day\n'},
         stdout='',
         stderr="\nkron: Abbruch, illegale Datumvariablen-Operation in Resourcen-Datei `kronrc'\nZeile 1: a=0229\n",
         status=114),
    dict(
        name='values_resolved_once_for_the_year',
        ed='en',
        args=['%19950101', '-cy'],
        files={'kronrc': 'a=@e+10\nb=11mon4\nc=b\nc++\nd=0310\nd+=30\nd-=2\n'
                         '0000@a a is Easter+10\n0000@b b\n0000@c c\n0000@d d\n'},
        stdout=list_en("Fri, Apr   7'th 1995: d",
                       "Wed, Apr  26'th 1995: a is Easter+10",
                       "Mon, Nov  27'th 1995: b",
                       "Tue, Nov  28'th 1995: c"),
    ),
    dict(
        name='unusable_values_are_ignored_silently',
        ed='en',
        args=['%19950101', '-cy'],
        files={'kronrc': 'a=1231\na++\nb=e\nc=@x+1\nd=02mon5\nz--\n'
                         '0000@a a stays\n00000606 plain line\n'},
        stdout=list_en("Tue, Jun   6'th 1995: plain line",
                       "Sun, Dec  31'st 1995: a stays"),
    ),
    dict(
        name='warnings_under_debug_en',
        ed='en',
        args=['%19950101', '-cy', '--debug'],
        files={'kronrc': 'a=1231\na++\nb=e\nz--\n0000@y undefined y\n00000606 plain line\n'},
        stdout=list_en("Tue, Jun   6'th 1995: plain line"),
        stderr=("\nInvalid date value (variable `a') in file `kronrc'.\nLine 2 ignored a++\n"
                "\nInvalid date value (variable `b') in file `kronrc'.\nLine 3 ignored b=e\n"
                "\nDate variable `z' undefined in file `kronrc'.\nLine 4 ignored z--\n"
                "\nDate variable `y' undefined in file `kronrc'.\nLine 5 ignored 0000@y undefined y\n"),
    ),
    dict(
        name='warnings_under_debug_de',
        ed='de',
        args=['%19950101', '-cy', '--debug'],
        files={'kronrc': 'a=1231\na++\nz--\n00000606 plain line\n'},
        stdout=list_de("Di,   6 Jun 1995: plain line"),
        stderr=("\nDatumwert ung\x81ltig (Variable `a') in Datei `kronrc'.\nZeile 2 ignoriert: a++\n"
                "\nDatumvariable `z' undefiniert in Datei `kronrc'.\nZeile 3 ignoriert: z--\n"),
    ),
    dict(
        name='command_line_warning_names_the_argument',
        ed='en',
        args=['%19950101', '-cy', '--debug', '-v', 'a=e'],
        files={'kronrc': '00000606 plain line\n'},
        stdout=list_en("Tue, Jun   6'th 1995: plain line"),
        stderr="\nInvalid date value (variable `a') in file `Internal'.\nArgument `a=e' of command line ignored\n",
    ),
    dict(
        name='abort_level_ends_with_112',
        ed='en',
        args=['%19950101', '-cy', '--debug=abort'],
        files={'kronrc': 'a=1231\na++\n00000606 plain line\n'},
        stdout='', stderr=None, status=112,
        check=lambda out, err, status, scratch: None if err.endswith(
            b"\nInvalid date value (variable `a') in file `kronrc'.\nLine 2 ignored a++\nAbort!\n")
        else 'stderr: %r' % err,
    ),
    dict(
        name='abort_level_ends_with_113',
        ed='de',
        args=['%19950101', '-cy', '--debug=abort'],
        files={'kronrc': '0000@q q\n'},
        stdout='', stderr=None, status=113,
        check=lambda out, err, status, scratch: None if err.endswith(
            b"\nDatumvariable `q' undefiniert in Datei `kronrc'.\nZeile 1 ignoriert: 0000@q q\nAbbruch!\n")
        else 'stderr: %r' % err,
    ),
    dict(
        name='abort_level_on_the_command_line_en',
        ed='en',
        args=['--debug=abort', '-v', 'a++', '%19950101', '-cy'],
        stdout='',
        stderr="\nDate variable `a' undefined in file `Internal'.\nArgument `a++' of command line ignored\nAbort!\n",
        status=113,
    ),
    dict(
        name='abort_level_on_the_command_line_de',
        ed='de',
        args=['--debug=abort', '-v', 'a++', '%19950101', '-cy'],
        stdout='',
        stderr="\nDatumvariable `a' undefiniert in Datei `Intern'.\nArgument `a++' in Kommandozeile ignoriert\nAbbruch!\n",
        status=113,
    ),
    # Scopes: a local value ends with its file, an include's changes end
    # with the include, a global value reaches every file.
    dict(
        name='local_value_does_not_reach_the_next_file',
        ed='en',
        args=['%19950101', '-cy', '-v', 'g=0202', '-fone.rc+two.rc'],
        files={'one.rc': 'a=0707\n0000@a first file\ng=0303\n0000@g g in one\n',
               'two.rc': '0000@a second file\n0000@g g in two\n'},
        stdout=list_en("Thu, Feb   2'nd 1995: g in two",
                       "Fri, Mar   3'rd 1995: g in one",
                       "Fri, Jul   7'th 1995: first file"),
    ),
    dict(
        name='hidden_carries_local_values_over',
        ed='en',
        args=['%19950101', '-cy', '--hidden', '-fone.rc+two.rc'],
        files={'one.rc': 'a=0707\n0000@a first file\n',
               'two.rc': '0000@a second file\n'},
        stdout=list_en("Fri, Jul   7'th 1995: first file",
                       "Fri, Jul   7'th 1995: second file"),
    ),
    dict(
        name='include_changes_are_undone',
        ed='en',
        args=['%19950101', '-cy'],
        files={'kronrc': 'b=0303\n#include "inc.rc"\n0000@b b after the include\n0000@c c after the include\n',
               'inc.rc': 'b=0505\nc=0606\n0000@b b inside\n'},
        stdout=list_en("Fri, Mar   3'rd 1995: b after the include",
                       "Fri, May   5'th 1995: b inside"),
    ),
]
