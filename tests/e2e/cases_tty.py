"""Highlighting and the output line writer with output redirected: marking
characters, -H yes with the terminal's own (termcap) or ANSI sequences, -H
sequences and their escapes, -H no, the pager off, the termcap messages.

The sheet of 20 December 1995 shows the actual day 20 and the holiday 25 in
both editions; the checks look at those two cells only.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "tty"))
import tmux_util  # noqa: E402

DAY = "%19951220"
MARKS = b"\x11\x10\xae\xaf"
ANSI = {"mr": b"\x1b[1m", "me": b"\x1b[0m", "md": b"\x1b[36m"}
UNKNOWN = "kron-unknown-terminal"


def contains(*pieces, absent=()):
    """A check that the output holds each piece and none of `absent`."""
    def check(out, err, status, scratch):
        for piece in pieces:
            piece = piece() if callable(piece) else piece
            if piece not in out:
                return "output lacks %r" % piece
        for piece in absent:
            if piece in out:
                return "output holds %r" % piece
        return None
    return check


def framed(term_caps, start, day):
    """The day framed by the pair that begins with capability `start`, as
    termcap gives it for the type (looked up when the case runs)."""
    def piece():
        caps = term_caps() if callable(term_caps) else term_caps
        return caps[start] + day + caps["me"]
    return piece


def tc(term):
    return lambda: tmux_util.termcap(term)


def sheet(name, args, check, **extra):
    case = dict(name=name, args=[DAY] + args, stdout=None, check=check)
    case.update(extra)
    return case


CASES = [
    # Redirected: marking characters in the blank columns around the cells.
    sheet("marking_characters_when_redirected", [],
          contains(b"\x1120\x10", b"\xae25\xaf", absent=[b"\x1b"])),
    sheet("marking_characters_pager_off_when_redirected", ["-p"],
          contains(b"\x1120\x10", absent=[b"<Return>", b"Weiter mit"]),
          env={"TERM": "xterm", "LINES": "3", "COLUMNS": "20"}),
    sheet("highlighting_off", ["-H", "no"],
          contains(b" 20 ", b" 25 ", absent=list(MARKS[i:i + 1]
                                                 for i in range(4)) + [b"\x1b"]),
          env={"TERM": "xterm"}),

    # -H yes: the terminal's sequences, written as they are.
    sheet("yes_term_unset_is_ansi_entry", ["-H", "yes"],
          contains(framed(tc("ansi"), "mr", b"20"),
                   framed(tc("ansi"), "md", b"25"))),
    sheet("yes_xterm", ["-H", "yes"],
          contains(framed(tc("xterm"), "mr", b"20"),
                   framed(tc("xterm"), "md", b"25")),
          env={"TERM": "xterm"}),
    # The plain path does not go through tputs: vt100's $<2> delays stay.
    sheet("yes_vt100_padding_written_as_is", ["-H", "yes"],
          contains(framed(tc("vt100"), "mr", b"20"), b"$<2>"),
          env={"TERM": "vt100"}),
    sheet("yes_termcap_wins_over_kronansi", ["-H", "yes"],
          contains(framed(tc("xterm"), "mr", b"20"), absent=[b"\x1b[36m"]),
          env={"TERM": "xterm", "KRONANSI": "1"}),
    sheet("yes_unknown_terminal_marking", ["-H", "yes"],
          contains(b"\x1120\x10", b"\xae25\xaf", absent=[b"\x1b"]),
          env={"TERM": UNKNOWN}),
    sheet("yes_unknown_terminal_kronansi", ["-H", "yes"],
          contains(framed(ANSI, "mr", b"20"), framed(ANSI, "md", b"25")),
          env={"TERM": UNKNOWN, "KRONANSI": ""}),
    # dumb has neither "mr" nor "md".
    sheet("yes_terminal_without_sequences_kronansi", ["-H", "yes"],
          contains(framed(ANSI, "mr", b"20"), framed(ANSI, "md", b"25")),
          env={"TERM": "dumb", "KRONANSI": "x"}),

    # Sequences of -H; -H yes first keeps terminal mode on a pipe.
    sheet("sequences_in_hex_octal_and_escape_forms",
          ["-H", "yes", "-H", r"\x1b[4m:\033[24m:\e[1m:\E[22m"],
          contains(b"\x1b[4m20\x1b[24m", b"\x1b[1m25\x1b[22m"),
          env={"TERM": "xterm"}),
    # \33[ reads the bracket as an octal digit: pair 2 stays termcap's.
    sheet("invalid_escape_stops_the_parse",
          ["-H", "yes", "-H", r"\e[4m:\e[24m:\33[1m:\e[22m"],
          contains(b"\x1b[4m20\x1b[24m", framed(tc("xterm"), "md", b"25"),
                   absent=[b"\x1b[22m"]),
          env={"TERM": "xterm"}),
    sheet("single_character_pairs_make_marking_mode",
          ["-H", "yes", "-H", "<:>:[:]"],
          contains(b"<20>", b"[25]", absent=[b"\x1b"]),
          env={"TERM": "xterm"}),
    sheet("pair_of_single_characters_alone_redirected",
          ["-H", r"\x02:\xAE"],
          contains(b"\x0220\xae", b"\xae25\xaf", absent=[b"\x11"])),
    sheet("pair_of_single_characters_alone_terminal_mode",
          ["-H", "yes", "-H", r"\x02:\xAE"],
          contains(framed(tc("xterm"), "mr", b"20"), absent=[b"\x02"]),
          env={"TERM": "xterm"}),
    sheet("terminal_sequences_do_not_fit_marking_mode",
          ["-H", r"\e[4m:\e[24m:\e[1m:\e[22m"],
          contains(b"\x1120\x10", absent=[b"\x1b"])),

    # Termcap messages: only under --debug, only when termcap is consulted.
    sheet("unknown_terminal_message", ["--debug", "-H", "yes"],
          contains(b"\x1120\x10"), env={"TERM": UNKNOWN}, ed="en",
          stderr="\nUnknown terminal type defined in $TERM.\n\n"),
    sheet("unknown_terminal_message_de", ["--debug", "-H", "yes"],
          contains(b"\x1120\x10"), env={"TERM": UNKNOWN}, ed="de",
          stderr="\nUnbekannter Terminaltyp in $TERM eingetragen.\n\n"),
    sheet("unknown_terminal_silent_without_debug", ["-H", "yes"],
          contains(b"\x1120\x10"), env={"TERM": UNKNOWN}, stderr=""),
    sheet("termcap_not_consulted_when_redirected", ["--debug"],
          contains(b"\x1120\x10"), env={"TERM": UNKNOWN}, stderr=""),
]
