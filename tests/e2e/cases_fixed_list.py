"""The fixed date list end to end: which resource lines a period lists,
the line formats of both editions for every modifier, holidays in the
list, the completion of the upper-case forms, and the exit statuses.

Output goes to a pipe, so the actual day is framed by the marking
characters 0x11/0x10 and legal holidays by 0xAE/0xAF. 15 March 1995 is
a Wednesday; English weeks begin on Sunday, German ones on Monday."""

CASES = [
    dict(
        name='no_match_ends_with_status_1',
        args=['%19950315', '-c'],
        files={'kronrc': '00000316 not today\n'},
        stdout='',
        status=1,
    ),
    dict(
        name='no_resource_file_ends_with_status_1',
        args=['%19950315', '-c'],
        stdout='',
        status=1,
    ),
    dict(
        name='invalid_fixed_date_is_error_121_en',
        ed='en',
        args=['%19950315', '-c'],
        files={'kronrc': '19510229 no leap day\n'},
        stdout='',
        stderr="\nkron: Abort, invalid day field(29) in resource file `kronrc'\nLine 1: 19510229 no leap day\n",
        status=121,
    ),
    dict(
        name='invalid_fixed_date_is_error_121_de',
        ed='de',
        args=['%19950315', '-c'],
        files={'kronrc': '19510229 no leap day\n'},
        stdout='',
        stderr="\nkron: Abbruch, ung\x81ltiger Tag(29) in Resourcen-Datei `kronrc'\nZeile 1: 19510229 no leap day\n",
        status=121,
    ),
    dict(
        name='today_lines_a_to_e',
        ed='en',
        args=['%19950315', '-c'],
        files={'kronrc': '00000315 A today\n0 B every day\n000000wed C every Wednesday\n19960315 D other year\n00000316 E tomorrow\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Wed, Mar \x1115'th\x101995: A today\n"
            "Wed, Mar \x1115'th\x101995: B every day\n"
            "Wed, Mar \x1115'th\x101995: C every Wednesday\n"
        ),
    ),
    dict(
        name='tomorrow_lines_a_to_e',
        ed='en',
        args=['%19950315', '-ct'],
        files={'kronrc': '00000315 A today\n0 B every day\n000000wed C every Wednesday\n19960315 D other year\n00000316 E tomorrow\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Thu, Mar  16'th 1995: B every day\n"
            "Thu, Mar  16'th 1995: E tomorrow\n"
        ),
    ),
    dict(
        name='tomorrow_and_today',
        ed='en',
        args=['%19950315', '-cdt'],
        files={'kronrc': '00000315 A today\n0 B every day\n000000wed C every Wednesday\n19960315 D other year\n00000316 E tomorrow\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Wed, Mar \x1115'th\x101995: A today\n"
            "Wed, Mar \x1115'th\x101995: B every day\n"
            "Wed, Mar \x1115'th\x101995: C every Wednesday\n"
            "Thu, Mar  16'th 1995: B every day\n"
            "Thu, Mar  16'th 1995: E tomorrow\n"
        ),
    ),
    dict(
        name='tomorrow_on_new_years_eve',
        ed='en',
        args=['%19951231', '-ct'],
        files={'kronrc': '00000101 New\n19960101 dated New\n00001231 Eve\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Jan ® 1'st¯1996: New\n"
            "Mon, Jan ® 1'st¯1996: dated New\n"
        ),
    ),
    dict(
        name='week_across_new_year_finds_first_monday',
        ed='en',
        args=['%19951231', '-cw'],
        files={'kronrc': '000000mon1 first Monday\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Jan \xae 1'st\xaf1996: first Monday\n"
        ),
    ),
    dict(
        name='dot_with_other_character_lists_its_month',
        ed='en',
        args=['%19950515', '-c', '-u', '.x'],
        files={'kronrc': '00000420 april\n00000520 may\n00000620 june\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Sat, May  20'th 1995: may\n"
        ),
    ),
    dict(
        name='week_plain',
        ed='en',
        args=['%19950315', '-cw'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Mar  13'th 1995: Monday\n"
            "Wed, Mar \x1115'th\x101995: first\n"
            "Wed, Mar \x1115'th\x101995: second\n"
            '                      continued\n'
            "Fri, Mar ®17'th¯1995: Friday\n"
        ),
    ),
    dict(
        name='week_numbered',
        ed='en',
        args=['%19950315', '-czw'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "1)  Mon, Mar  13'th 1995: Monday\n"
            "2)  Wed, Mar \x1115'th\x101995: first\n"
            "3)  Wed, Mar \x1115'th\x101995: second\n"
            '                          continued\n'
            "4)  Fri, Mar ®17'th¯1995: Friday\n"
        ),
    ),
    dict(
        name='week_omit_repeated_dates',
        ed='en',
        args=['%19950315', '-cozw'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "1)  Mon, Mar  13'th 1995: Monday\n"
            "2)  Wed, Mar \x1115'th\x101995: first\n"
            '3)                        second\n'
            '                          continued\n'
            "4)  Fri, Mar ®17'th¯1995: Friday\n"
        ),
    ),
    dict(
        name='week_grouped_empty_separator',
        ed='en',
        args=['%19950315', '-cw', '-cg'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Mar  13'th 1995: Monday\n"
            '\n'
            "Wed, Mar \x1115'th\x101995: first\n"
            "Wed, Mar \x1115'th\x101995: second\n"
            '                      continued\n'
            '\n'
            "Fri, Mar ®17'th¯1995: Friday\n"
        ),
    ),
    dict(
        name='week_grouped_tilde_separator',
        ed='en',
        args=['%19950315', '-cw', '-cg--~\\~~'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Mar  13'th 1995: Monday\n"
            '--\n'
            '~\n'
            '\n'
            "Wed, Mar \x1115'th\x101995: first\n"
            "Wed, Mar \x1115'th\x101995: second\n"
            '                      continued\n'
            '--\n'
            '~\n'
            '\n'
            "Fri, Mar ®17'th¯1995: Friday\n"
        ),
    ),
    dict(
        name='week_no_title',
        ed='en',
        args=['%19950315', '-cxw'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            "Mon, Mar  13'th 1995: Monday\n"
            "Wed, Mar \x1115'th\x101995: first\n"
            "Wed, Mar \x1115'th\x101995: second\n"
            '                      continued\n'
            "Fri, Mar ®17'th¯1995: Friday\n"
        ),
    ),
    dict(
        name='week_descending',
        ed='en',
        args=['%19950315', '-c-w'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Fri, Mar ®17'th¯1995: Friday\n"
            "Wed, Mar \x1115'th\x101995: second\n"
            '                      continued\n'
            "Wed, Mar \x1115'th\x101995: first\n"
            "Mon, Mar  13'th 1995: Monday\n"
        ),
    ),
    dict(
        name='week_origin_continuation',
        ed='en',
        args=['%19950315', '-caw'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Mar  13'th 1995: (kronrc) Monday\n"
            "Wed, Mar \x1115'th\x101995: (kronrc) first\n"
            "Wed, Mar \x1115'th\x101995: (kronrc) second\n"
            '                               continued\n'
            "Fri, Mar ®17'th¯1995: (kronrc) Friday\n"
        ),
    ),
    dict(
        name='week_julian',
        ed='en',
        args=['%19950315', '-cw', '-jc'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon,   72'nd day 1995: Monday\n"
            "Wed, \x11 74'th\x10day 1995: first\n"
            "Wed, \x11 74'th\x10day 1995: second\n"
            '                       continued\n'
            "Fri, ® 76'th¯day 1995: Friday\n"
        ),
    ),
    dict(
        name='week_both_dates',
        ed='en',
        args=['%19950315', '-cw', '-jcb'],
        files={'kronrc': '00000313 Monday\n00000315 first\n00000315 second~continued\n00000315 second~continued\n00000317 Friday\n0 never in a week\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Mar  13'th( 72) 1995: Monday\n"
            "Wed, Mar \x1115'th( 74)\x101995: first\n"
            "Wed, Mar \x1115'th( 74)\x101995: second\n"
            '                           continued\n'
            "Fri, Mar ®17'th( 76)¯1995: Friday\n"
        ),
    ),
    dict(
        name='week_numbers_with_week_zero',
        ed='en',
        args=['%20040315', '-cky'],
        files={'kronrc': '00000102 in week 0\n00000315 in week 12\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "|53/1| Fri, Jan   2'nd 2004: in week 0\n"
            "|12|   Mon, Mar \x1115'th\x102004: in week 12\n"
        ),
    ),
    dict(
        name='week_holidays',
        ed='en',
        args=['%19951220', '-ce', '-cw'],
        files={'kronrc': '00001222 party\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Sun, Dec  17'th 1995: 3'rd Advent\n"
            "Fri, Dec  22'nd 1995: party\n"
        ),
    ),
    dict(
        name='week_legal_holidays_only',
        ed='en',
        args=['%19951220', '-cE', '-cw'],
        files={'kronrc': '00001222 party\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Fri, Dec  22'nd 1995: party\n"
        ),
    ),
    dict(
        name='completion_over_new_year',
        ed='en',
        args=['%20031230', '-cE', '-Cw'],
        files={'kronrc': '00001230 Dec 30\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Sun, Dec  28'th 2003:\n"
            "Mon, Dec  29'th 2003:\n"
            "Tue, Dec \x1130'th\x102003: Dec 30\n"
            "Wed, Dec  31'st 2003:\n"
            "Thu, Jan ® 1'st¯2004: New Year's Day\n"
            "Fri, Jan   2'nd 2004:\n"
            "Sat, Jan   3'rd 2004:\n"
        ),
    ),
    dict(
        name='year_period',
        ed='en',
        args=['%19950315', '-cy'],
        files={'kronrc': '0000@e-2 Good Friday\n00000015 never\n00000229 leap day\n00001225 Xmas\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Fri, Apr ®14'th¯1995: Good Friday\n"
            "Mon, Dec ®25'th¯1995: Xmas\n"
        ),
    ),
    dict(
        name='leap_year_period',
        ed='en',
        args=['%19960315', '-cy'],
        files={'kronrc': '00000229 leap day\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Thu, Feb  29'th 1996: leap day\n"
        ),
    ),
    dict(
        name='file_list_skips_missing',
        ed='en',
        args=['%19950315', '-fmissing+other'],
        files={'other': '0 from other\n', 'kronrc': '0 from kronrc\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Wed, Mar \x1115'th\x101995: from other\n"
        ),
    ),
    dict(
        name='de_week',
        ed='de',
        args=['%19950315', '-czw'],
        files={'kronrc': '00000313 Montag\n00000315 erster\n00000315 zweiter~weiter\n000000fr Freitag\n'},
        stdout=(
            '\n'
            'Terminliste:\n'
            '\n'
            '1)  Mo,  13 M\x84r 1995: Montag\n'
            '2)  Mi, \x1115\x10M\x84r 1995: erster\n'
            '3)  Mi, \x1115\x10M\x84r 1995: zweiter\n'
            '                      weiter\n'
            '4)  Fr,  17 M\x84r 1995: Freitag\n'
        ),
    ),
    dict(
        name='de_week_julian',
        ed='de',
        args=['%19950315', '-cw', '-jc'],
        files={'kronrc': '00000313 Montag\n00000315 erster\n00000315 zweiter~weiter\n000000fr Freitag\n'},
        stdout=(
            '\n'
            'Terminliste:\n'
            '\n'
            'Mo,   72 Tag 1995: Montag\n'
            'Mi, \x11 74\x10Tag 1995: erster\n'
            'Mi, \x11 74\x10Tag 1995: zweiter\n'
            '                   weiter\n'
            'Fr,   76 Tag 1995: Freitag\n'
        ),
    ),
    dict(
        name='de_week_both_dates_origin',
        ed='de',
        args=['%19950315', '-caw', '-jcb'],
        files={'kronrc': '00000313 Montag\n00000315 erster\n00000315 zweiter~weiter\n000000fr Freitag\n'},
        stdout=(
            '\n'
            'Terminliste:\n'
            '\n'
            'Mo,  13( 72) M\x84r 1995: (kronrc) Montag\n'
            'Mi, \x1115( 74)\x10M\x84r 1995: (kronrc) erster\n'
            'Mi, \x1115( 74)\x10M\x84r 1995: (kronrc) zweiter\n'
            '                                weiter\n'
            'Fr,  17( 76) M\x84r 1995: (kronrc) Freitag\n'
        ),
    ),
    dict(
        name='de_week_numbers',
        ed='de',
        args=['%20040315', '-czky'],
        files={'kronrc': '00000102 Woche 0\n00000315 Woche 12\n'},
        stdout=(
            '\n'
            'Terminliste:\n'
            '\n'
            '1)  |53/1| Fr,   2 Jan 2004: Woche 0\n'
            '2)  |12|   Mo, \x1115\x10M\x84r 2004: Woche 12\n'
        ),
    ),
    dict(
        name='de_completion_over_new_year',
        ed='de',
        args=['%20031230', '-cE', '-Cw'],
        files={'kronrc': '00001230 Dez 30\n'},
        stdout=(
            '\n'
            'Terminliste:\n'
            '\n'
            'Mo,  29 Dez 2003:\n'
            'Di, \x1130\x10Dez 2003: Dez 30\n'
            'Mi,  31 Dez 2003:\n'
            'Do, ® 1¯Jan 2004: Neujahr\n'
            'Fr,   2 Jan 2004:\n'
            'Sa,   3 Jan 2004:\n'
            'So,   4 Jan 2004:\n'
        ),
    ),
    dict(
        # The N'th weekday forms must see the week's own start: a week from
        # Sunday 27 September 2026 holds the first Thursday of October.
        name='first_weekday_of_next_month_in_a_week_period',
        ed='en',
        args=['%20260930', '-cw'],
        files={'kronrc': '000000thu1 first Thursday\n000000fri1 first Friday\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Thu, Oct   1'st 2026: first Thursday\n"
            "Fri, Oct   2'nd 2026: first Friday\n"
        ),
    ),
    dict(
        # Texts of one date that agree in their first bytes, a high byte,
        # a text shorter than four bytes and a repeated line further on:
        # the whole texts decide, byte by byte, and the repeat prints once.
        name='entries_sort_by_whole_text_in_a_year_list',
        ed='en',
        args=['%19950315', '-c-y', '-x'],
        files={'kronrc': (
            '00000316 b\n00000315 abce\n00000315 abcd2\n00000315 abcd\n'
            '00000315 ab\n00000315 abcd1\n00000314 zz\n'
            '00000315 \xe1 high\n00000315 abcd\n00000315 abcD\n')},
        stdout=(
            '\n'
            "Thu, Mar  16'th 1995: b\n"
            "Wed, Mar \x1115'th\x101995: \xe1 high\n"
            "Wed, Mar \x1115'th\x101995: abce\n"
            "Wed, Mar \x1115'th\x101995: abcd2\n"
            "Wed, Mar \x1115'th\x101995: abcd1\n"
            "Wed, Mar \x1115'th\x101995: abcd\n"
            "Wed, Mar \x1115'th\x101995: abcD\n"
            "Wed, Mar \x1115'th\x101995: ab\n"
            "Tue, Mar  14'th 1995: zz\n"
        ),
    ),
    dict(
        name='month_period_lists_named_days_only',
        ed='en',
        args=['%19950315', '-cm'],
        files={'kronrc': '00000000 every day\n000000mon every Monday\n00000031 day 31\n00000015 day 15\n00000310 March 10\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Fri, Mar  10'th 1995: March 10\n"
            "Wed, Mar \x1115'th\x101995: day 15\n"
            "Fri, Mar  31'st 1995: day 31\n"
        ),
    ),
    dict(
        name='month_period_in_a_month_without_a_31st',
        ed='de',
        args=['%19950415', '-cm'],
        files={'kronrc': '00000000 every day\n000000mon every Monday\n00000031 day 31\n00000015 day 15\n00000310 March 10\n'},
        stdout=(
            '\n'
            'Terminliste:\n'
            '\n'
            "Sa, \x1115\x10Apr 1995: day 15\n"
        ),
    ),
    dict(
        name='relative_forms_in_a_year_period',
        ed='en',
        args=['%19950315', '-v', 'a=1127', '-cy'],
        files={'kronrc': '0000@a+1thu Thursday after a\n0000*d60 day 60\n0000*w1 week 1\n0000*d99mon last Monday\n000011thu4 fourth Thursday\n0000*w53 no week 53 in 1995\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Mon, Jan   2'nd 1995: week 1\n"
            "Wed, Mar   1'st 1995: day 60\n"
            "Thu, Nov  23'rd 1995: fourth Thursday\n"
            "Thu, Nov  30'th 1995: Thursday after a\n"
            "Mon, Dec \xae25'th\xaf1995: last Monday\n"
        ),
    ),
    # From March 1995 to February 1996 day 60 is 1 March 1995 and again
    # 29 February 1996.
    dict(
        name='year_span_from_march_lists_day_60_twice',
        ed='en',
        args=['%19950315', '-c', '-u', '3:1995'],
        files={'kronrc': '0000*d60 day 60\n0000@e Easter\n'},
        stdout=(
            '\n'
            'Fixed date list:\n'
            '\n'
            "Wed, Mar   1'st 1995: day 60\n"
            "Sun, Apr \xae16'th\xaf1995: Easter\n"
            "Thu, Feb  29'th 1996: day 60\n"
        ),
    ),
    # 2100 entries outgrow the table twice; z numbers them four digits wide.
    dict(
        name='many_entries_grow_the_table_and_widen_the_numbers',
        ed='en',
        args=['%19950315', '-cz'],
        files={'kronrc': ''.join('00000315 entry %04d\n' % i for i in range(2100))},
        stdout=('\nFixed date list:\n\n' + ''.join(
            "%04d)  Wed, Mar \x1115'th\x101995: entry %04d\n" % (i + 1, i)
            for i in range(2100))),
    ),
]

# A year from April 1996 runs to March 1997: Easter falls in it twice, and
# the forms that fall before April are taken from 1997.
SPAN_RC = ('0000@e Easter\n0000*d60 day 60\n0000@a+1 after a\n'
           '00000310 March 10\n0000*w1 week 1\n')
for ed, title, lines in (
        ('en', 'Fixed date list', (
            "Sun, Apr \xae 7'th\xaf1996: Easter",
            "Wed, Jan \xae 1'st\xaf1997: week 1",
            "Sat, Mar   1'st 1997: day 60",
            "Mon, Mar  10'th 1997: March 10",
            "Tue, Mar  11'th 1997: after a",
            "Sun, Mar \xae30'th\xaf1997: Easter")),
        ('de', 'Terminliste', (
            "So, \xae 7\xafApr 1996: Easter",
            "Mi, \xae 1\xafJan 1997: week 1",
            "Sa,   1 M\x84r 1997: day 60",
            "Mo,  10 M\x84r 1997: March 10",
            "Di,  11 M\x84r 1997: after a",
            "So, \xae30\xafM\x84r 1997: Easter"))):
    CASES.append(dict(
        name='year_span_from_april_lists_relative_forms_twice_' + ed,
        ed=ed,
        args=['%19950315', '-c', '-u', '-v', 'a=0310', '4:1996'],
        files={'kronrc': SPAN_RC},
        stdout='\n%s:\n\n' % title + ''.join(l + '\n' for l in lines),
    ))
