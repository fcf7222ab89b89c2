"""The simple pager in a real terminal (tmux): pages of the usable rows with
the prompt on the last row, lines counted by the rows they take, Return and
q/Q, end of input, the screen size from LINES/COLUMNS or the terminal, and
the plain path when standard error is redirected.

The text paged is the year sheet of 1995 (43 lines of up to 73 columns).
"""

from tmux_util import (Pane, page_breaks, prompt, redirected, strip_padding,
                       termcap, tmux_case)

YEAR = ["%19951220", "1995"]


def text_lines(args):
    """The lines of the redirected output, trailing blanks kept: they take
    columns on the screen, too."""
    return redirected(args).split("\n")[:-1]


def shown(lines):
    """The lines as capture-pane gives them: without trailing blanks, and
    without the CP850 letters, which a UTF-8 terminal does not show."""
    return ["".join(c for c in line if " " <= c < "\x7f").rstrip()
            for line in lines]


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def expect_lines(got, want):
    if got != want:
        lines = ["transcript differs:"]
        for i in range(max(len(got), len(want))):
            g = got[i] if i < len(got) else "<none>"
            w = want[i] if i < len(want) else "<none>"
            lines.append("%s %r\n  want %r" % ("  " if g == w else "!!", g, w))
        raise AssertionError("\n".join(lines))


def paging(cols, rows, env=None, args=YEAR, usable=None, width=None):
    """Pages through the text: the first two pages with Return (and with an
    answer of other letters), then q. `usable` and `width` are the size the
    pager should use, by default the pane's."""
    usable = usable or rows - 1
    width = width or cols

    def body(scratch):
        lines = text_lines(["-H", "no"] + args)
        b = page_breaks(lines, usable, width)
        expect(len(b) >= 2, "text too short for two pages")
        env_all = {"TERM": "xterm"}
        env_all.update(env or {})
        with Pane(scratch, ["-p", "-H", "no"] + args, cols, rows,
                  env_all) as p:
            msg = p.wait_prompts(1)
            if msg:
                return msg
            page1 = shown(lines[:b[0] + 1]) + [prompt()]
            expect_lines(p.transcript(), page1)
            if usable == rows - 1 and all(len(x) < cols for x in lines):
                # one row per line: the prompt is on the last row
                expect(p.screen()[-1].rstrip() == prompt(),
                       "prompt not on the last row: %r" % p.screen())
            p.send("x", "y", "Enter")
            msg = p.wait_prompts(2)
            if msg:
                return msg
            page2 = page1[:-1] + [prompt() + "xy"] + \
                shown(lines[b[0] + 1:b[1] + 1]) + [prompt()]
            expect_lines(p.transcript(), page2)
            p.send("Q", "Enter")
            msg = p.wait_exit()
            if msg:
                return msg
            expect(p.status() == 0, "status %r" % p.status())
            expect_lines(p.transcript(), page2[:-1] + [prompt() + "Q"])
        return None
    return body


def visible_highlighted(args, term):
    """The text as it shows on the terminal: -H yes on a pipe writes the
    same lines, the termcap sequences taking no column on the screen."""
    caps = termcap(term)
    text = redirected(["-H", "yes"] + args, {"TERM": term}).encode("latin-1")
    for seq in set(caps.values()):
        text = text.replace(seq, b"")
    return text.decode("latin-1").split("\n")[:-1]


def highlighted_lines_count_visible_columns(scratch):
    # 10 January is in the first block: its line holds the reverse-video
    # sequences, which would take it over the width if they were counted.
    args = ["%19950110", "1995"]
    lines = visible_highlighted(args, "xterm")
    cols = max(len(x) for x in lines) + 1
    raw = redirected(["-H", "yes"] + args, {"TERM": "xterm"}).split("\n")
    day_line = [i for i, x in enumerate(raw) if "\x1b[7m10" in x][0]
    expect(len(raw[day_line]) > cols, "the sequences do not cross the width")
    b = page_breaks(lines, 11, cols)
    expect(b[0] > day_line, "the actual day is not on the first page")
    with Pane(scratch, ["-p"] + args, cols, 12, {"TERM": "xterm"}) as p:
        msg = p.wait_prompts(1)
        if msg:
            return msg
        expect_lines(p.transcript(), shown(lines[:b[0] + 1]) + [prompt()])
        # the prompt is highlighted with pair 1
        caps = termcap("xterm")
        want = strip_padding(caps["mr"]) + prompt().encode() + \
            strip_padding(caps["me"])
        expect(want in p.raw(), "prompt not highlighted: %r" % p.raw()[-80:])
        p.send("q", "Enter")
        msg = p.wait_exit()
        if msg:
            return msg
        expect(p.status() == 0, "status %r" % p.status())
    return None


def end_of_input_quits(scratch):
    stdin = scratch + "/answers"
    with open(stdin, "w") as f:
        f.write("\n")  # one page more, then the end of input
    with Pane(scratch, ["-p", "-H", "no"] + YEAR, 80, 10, {"TERM": "xterm"},
              stdin_file=stdin) as p:
        msg = p.wait_exit()
        if msg:
            return msg
        expect(p.status() == 0, "status %r" % p.status())
        expect(p.raw().count(prompt().encode()) == 2, "not two prompts")
        expect(p.raw().endswith(prompt().encode()),
               "output went on after the end of input")
    return None


def stderr_redirected_takes_plain_path(scratch):
    with Pane(scratch, ["-p"] + YEAR, 80, 10, {"TERM": "xterm"},
              redirect_stderr=True) as p:
        msg = p.wait_exit()
        if msg:
            return msg
        expect(p.status() == 0, "status %r" % p.status())
        raw = p.raw()
        expect(prompt().encode() not in raw, "prompt shown")
        expect(b"\x1120\x10" in raw and b"\x1b" not in raw,
               "no marking characters: %r" % raw[-200:])
        want = redirected(YEAR).encode("latin-1")
        expect(raw == want, "output differs from the redirected one")
    return None


CASES = [
    tmux_case("pages_of_a_terminal_80x10", paging(80, 10)),
    # 73 columns in 40 take two rows each.
    tmux_case("pages_of_wrapped_lines_40x8", paging(40, 8)),
    # LINES and COLUMNS win over the terminal's size; the pager counts 30
    # columns although the pane shows the lines whole.
    tmux_case("size_from_lines_and_columns",
              paging(80, 24, {"LINES": "12", "COLUMNS": "30"}, usable=11,
                     width=30)),
    tmux_case("size_from_li_and_co",
              paging(80, 24, {"LI": "8", "CO": "80"}, usable=7)),
    tmux_case("invalid_lines_gives_the_terminal_size",
              paging(80, 10, {"LINES": "abc", "COLUMNS": "30", "CO": "30"})),
    tmux_case("zero_lines_gives_the_terminal_size",
              paging(80, 10, {"LINES": "0", "COLUMNS": "30"})),
    tmux_case("highlighted_lines_count_visible_columns",
              highlighted_lines_count_visible_columns),
    tmux_case("end_of_input_quits", end_of_input_quits),
    tmux_case("stderr_redirected_takes_plain_path",
              stderr_redirected_takes_plain_path),
]
