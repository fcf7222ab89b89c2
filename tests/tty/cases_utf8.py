"""A UTF-8 terminal (tmux with UTF-8, kron under C.UTF-8): the German texts
show their umlauts, and the pager counts the columns a line takes on the
screen, not its bytes.

The holiday list of 1995: its lines take 71 columns, those with an umlaut
72 bytes. In a pane of 72 columns each line takes one row; counted by bytes
the umlaut lines would take two and the pages would break elsewhere.
"""

import subprocess

from tmux_util import SANITIZER_ENV, Pane, kron_path, page_breaks, prompt, tmux_case

ARGS = ["%19950106", "-n", "-H", "no"]
UTF8 = {"TERM": "xterm", "LC_ALL": "C.UTF-8"}


def utf8_lines():
    env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "HOME": "/nonexistent",
           "LC_ALL": "C.UTF-8"}
    env.update(SANITIZER_ENV)
    out = subprocess.run([kron_path()] + ARGS, env=env, capture_output=True,
                         timeout=10).stdout
    return out.decode("utf-8").split("\n")[:-1]


def pages_counted_in_columns(scratch):
    lines = utf8_lines()
    cols, rows = 72, 12
    wide = [x for x in lines if len(x.encode()) >= cols]
    if not wide or max(len(x) for x in lines) >= cols:
        return "the text no longer tells columns from bytes"
    b = page_breaks(lines, rows - 1, cols)
    with Pane(scratch, ["-p"] + ARGS, cols, rows, UTF8, utf8=True) as p:
        for page in range(2):
            msg = p.wait_prompts(page + 1)
            if msg:
                return msg
            if page == 0:
                want = [x.rstrip() for x in lines[:b[0] + 1]] + [prompt()]
                if p.transcript() != want:
                    return "first page:\n%s\nwant:\n%s" % (
                        "\n".join(p.transcript()), "\n".join(want))
                p.send("Enter")
        shown = "\n".join(p.transcript())
        for name in ("Heilige Drei K\u00f6nige", "Gr\u00fcndonnerstag",
                     "Mari\u00e4 Himmelfahrt", "M\u00e4r 1995"):
            if name not in shown:
                return "%r not on the screen:\n%s" % (name, shown)
        p.send("q", "Enter")
        msg = p.wait_exit()
        if msg:
            return msg
        if p.status() != 0:
            return "status %r" % p.status()
    return None


CASES = [
    tmux_case("utf8_pane_pages_by_columns", pages_counted_in_columns,
              ed="de"),
]
