"""Reading kron's HTML page back: what a browser would show of it.

read_page(data) parses a page (or the DOM Chromium dumps of it) with
Python's html.parser into a Page: the sheets' titles, every day box with its
position, marks, holiday names and entries, the lists under each sheet,
the legend, and every element and attribute met. validate(data) is the strict
check: html5lib, a parser that follows the HTML5 parsing algorithm, must
parse the page without a single parse error, and the page must be
self-contained (no script, no external resource, no event attribute).
"""

import html.parser
import os
import sys

VOID = {"meta", "br", "col", "img", "input", "link", "hr", "wbr", "source"}


class Box:
    def __init__(self, date, classes, table, row, col):
        self.date = date          # "yyyy-mm-dd"
        self.classes = classes    # set of class names of the td
        self.table, self.row, self.col = table, row, col
        self.num = ""
        self.holidays = []        # (kind, name): kind "legal" or "memorial"
        self.entries = []         # texts; a line break is "\n"


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tags = []            # every start tag, in order
        self.attributes = []      # (tag, name, value)
        self.titles = []          # h1 texts
        self.captions = []
        self.headers = []         # per table: the texts of its th cells
        self.boxes = {}           # date -> Box
        self.order = []           # dates of the boxes in document order
        self.outside = []         # (date text, entry text) under the sheets
        self.holiday_list = []    # (date text, name) under the sheets
        self.legend = False
        self.lang = None
        self.doc_title = ""
        self.errors = []
        self._stack = []
        self._text = None         # collector of the current text target
        self._table = -1
        self._row = -1
        self._col = -1
        self._box = None
        self._span = None
        self._in_outside = False
        self._outside_date = None

    def _collect(self, kind):
        self._text = [kind, ""]

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.append(tag)
        for name, value in attrs:
            self.attributes.append((tag, name, value))
        classes = set((a.get("class") or "").split())
        if tag not in VOID:
            self._stack.append((tag, classes))
        if tag == "html":
            self.lang = a.get("lang")
        elif tag == "title":
            self._collect("title")
        elif tag == "h1":
            self._collect("h1")
        elif tag == "caption":
            self._collect("caption")
        elif tag == "table":
            self._table += 1
            self._row = -1
            self.headers.append([])
        elif tag == "tr":
            self._row += 1
            self._col = -1
        elif tag == "th":
            self._col += 1
            self._collect("th")
        elif tag == "td":
            self._col += 1
            if "data-date" in a:
                self._box = Box(a["data-date"], classes, self._table, self._row,
                                self._col)
                self.boxes[self._box.date] = self._box
                self.order.append(self._box.date)
        elif tag == "span" and self._box is not None:
            if "num" in classes:
                self._collect("num")
            elif "hd" in classes:
                kind = "legal" if "hd-legal" in classes else "memorial"
                self._collect(("hd", kind))
        elif tag == "li" and self._box is not None:
            self._collect("entry")
        elif tag == "div" and "outside" in classes:
            self._in_outside = True
            self._list = self.holiday_list if "holiday-list" in classes else self.outside
        elif tag == "li" and self._in_outside:
            self._outside_date = None
            self._collect("outside")
        elif tag == "span" and self._in_outside and "date" in classes:
            self._collect("outside-date")
        elif tag == "p" and "legend" in classes:
            self.legend = True
        elif tag == "br" and self._text is not None:
            self._text[1] += "\n"

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self._stack or self._stack[-1][0] != tag:
            self.errors.append("</%s> closes %r" % (
                tag, self._stack[-1][0] if self._stack else None))
            return
        _, classes = self._stack.pop()
        t = self._text
        if tag == "div" and "outside" in classes:
            self._in_outside = False
        if tag == "title" and t:
            self.doc_title = t[1]
        elif tag == "h1" and t:
            self.titles.append(t[1])
        elif tag == "caption" and t:
            self.captions.append(t[1])
        elif tag == "th" and t and t[0] == "th":
            self.headers[-1].append(t[1])
        elif tag == "td":
            self._box = None
        elif tag == "span" and t and t[0] == "num":
            self._box.num = t[1]
        elif tag == "span" and t and isinstance(t[0], tuple):
            self._box.holidays.append((t[0][1], t[1]))
        elif tag == "span" and t and t[0] == "outside-date":
            self._outside_date = t[1]
            self._collect("outside")
            return
        elif tag == "li" and t and t[0] == "entry":
            self._box.entries.append(t[1])
        elif tag == "li" and t and t[0] == "outside":
            self._list.append((self._outside_date, t[1]))
        else:
            return
        self._text = None

    def handle_data(self, data):
        if self._text is not None:
            self._text[1] += data


def read_page(data):
    page = Page()
    page.feed(data.decode("utf-8"))
    page.close()
    if page._stack:
        page.errors.append("unclosed: %s" % [t for t, _ in page._stack])
    return page


FORBIDDEN_TAGS = {"script", "link", "img", "iframe", "object", "embed", "base",
                  "form", "input", "frame", "svg", "math", "audio", "video"}


def import_html5lib():
    """Debian's html5lib, also for a Python of its own that lacks it."""
    try:
        import html5lib
    except ImportError:
        debian = "/usr/lib/python3/dist-packages"
        if debian in sys.path or not os.path.isdir(debian):
            return None
        sys.path.append(debian)
        try:
            import html5lib
        except ImportError:
            return None
    return html5lib


def validate(data):
    """None when the page parses without error in html5lib's strict mode, is
    UTF-8 and is self-contained; else what is wrong."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return "not UTF-8: %s" % e
    if not text.startswith("<!DOCTYPE html>\n"):
        return "no HTML5 doctype"
    html5lib = import_html5lib()
    if html5lib is None:
        return "html5lib is missing: apt-get install python3-html5lib"
    try:
        html5lib.HTMLParser(strict=True).parse(text)
    except html5lib.html5parser.ParseError as e:
        return "html5lib: %s" % e
    page = read_page(data)
    if page.errors:
        return "; ".join(page.errors)
    bad = FORBIDDEN_TAGS.intersection(page.tags)
    if bad:
        return "elements a page must not hold: %s" % sorted(bad)
    for tag, name, value in page.attributes:
        if name.startswith("on") or name in ("src", "href", "srcset", "action"):
            return "attribute %s=%r on <%s>" % (name, value, tag)
    if "url(" in text or "@import" in text:
        return "the style loads a resource"
    return None
