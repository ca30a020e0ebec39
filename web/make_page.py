# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web page's markup and its wide layout from the window's design, ui/form1.ui.

Usage: make_page.py FORM_UI SOURCE_DIR SITE_DIR key=value...

Writes SITE_DIR/index.html from the template SOURCE_DIR/index.html, SITE_DIR/design.css, and
SITE_DIR/site.css and page.js from SOURCE_DIR's with the width of the window's layout filled in,
and the transparent images the pictures' segments are drawn on (blank-WxH.png).

The page is the window's design read again: every control under its design name as its id,
with the design's captions, list items in their order, and its initial state (checked, greyed,
hidden). The keys fill the build settings into the template (@TITLE@, @CREDIT_LINK_TEXT@, ...);
INITIAL_STATE names what the page functions show first (initial_state.js), the pictures'
segments and descriptions, which the markup then carries.

Two layouts come out of one markup. The wide one (design.css) puts every control where the
design puts it, in CSS pixels. The narrow one (site.css) lets the same elements flow, so the
markup's order is the order a person reads and tabs through: the controls of a container are
grouped into rows (a caption joins the control it names; controls side by side share a row),
rows from top to bottom, and within a row from left to right. A resistor picture is a row of
its own after what it stands beside.
"""

import html
import json
import re
import struct
import sys
import zlib
import xml.etree.ElementTree as ET

IMAGE_NAME = re.compile(r"^(Ring)?Image\d+$")
# A number field: the decimal keyboard, whose Enter computes, no capitals, corrections or
# suggestions.
NUMBER_FIELD = ('inputmode="decimal" enterkeyhint="go" autocapitalize="off" autocorrect="off" '
                'autocomplete="off" spellcheck="false"')
# The window shows the credit settings in these labels instead of their placeholder text.
CREDIT_LABELS = {"Label22": "CREDIT_LINK_TEXT", "Label32": "CREDIT_TEXT", "Label41": "CREDIT_TEXT"}


class Control:
    def __init__(self, element):
        self.element = element
        self.cls = element.get("class")
        self.name = element.get("name")
        self.props = {}
        for prop in element.findall("property"):
            value = list(prop)[0]
            if value.tag == "rect":
                self.props[prop.get("name")] = tuple(
                    int(value.find(k).text) for k in ("x", "y", "width", "height"))
            else:
                self.props[prop.get("name")] = value.text
        self.attributes = {a.get("name"): list(a)[0].text for a in element.findall("attribute")}
        self.items = [(item.find("property/string").text or "") for item in element.findall("item")]
        # The window's own children sit in its layout; every other container places its own.
        self.children = [Control(child) for child in
                         element.findall("widget") + element.findall("layout/item/widget")]
        self.geometry = self.props.get("geometry")

    def flag(self, name):
        return self.props.get(name) == "true"

    def is_image(self):
        return self.cls == "QLabel" and IMAGE_NAME.match(self.name) is not None


class Picture:
    """The seven images of a resistor drawing, laid out side by side from the left end."""

    def __init__(self, images):
        self.images = sorted(images, key=lambda c: c.geometry[0])
        x, y, _, height = self.images[0].geometry
        self.name = self.images[0].name + "Picture"
        self.geometry = (x, y, sum(c.geometry[2] for c in self.images), height)


def text(value):
    return html.escape(value or "", quote=True)


def sort_into_rows(controls):
    """Groups a container's controls into rows in reading order, as described above."""
    pictures = [c for c in controls if isinstance(c, Picture)]
    others = [c for c in controls if not isinstance(c, Picture)]
    by_name = {c.name: c for c in others}
    # A caption goes with the control it names.
    groups = {}
    for control in others:
        buddy = control.props.get("buddy") if isinstance(control, Control) else None
        anchor = by_name[buddy] if buddy in by_name else control
        groups.setdefault(anchor.name, []).append(control)
    groups = sorted(groups.values(), key=lambda g: min(c.geometry[1] for c in g))

    def span(group):
        top = min(c.geometry[1] for c in group)
        return top, max(c.geometry[1] + c.geometry[3] for c in group)

    rows = []
    for group in groups:
        if rows:
            top, bottom = span(rows[-1][0])
            gtop, gbottom = span(group)
            if top <= (gtop + gbottom) / 2 < bottom or gtop <= (top + bottom) / 2 < gbottom:
                rows[-1].append(group)
                continue
        rows.append([group])
    def left(group):
        return min(c.geometry[0] for c in group)

    # Each row as its groups from left to right, each group's controls from left to right (a
    # caption above its list stays before it).
    ordered = [(span(row[0])[0],
                [sorted(g, key=lambda c: c.geometry[0]) for g in sorted(row, key=left)])
               for row in rows]
    # A picture reads after everything that stands beside it.
    for picture in pictures:
        ordered.append((picture.geometry[1] + picture.geometry[3], [[picture]]))
    ordered.sort(key=lambda row: row[0])
    return [row for _, row in ordered]


class Writer:
    def __init__(self, settings, initial, facts):
        self.settings = settings
        self.initial = initial
        self.facts = facts
        self.css = []
        self.names = []
        # The sizes of the pictures' transparent images.
        self.blanks = set()

    def place(self, selector, geometry, sized=True):
        x, y, w, h = geometry
        rule = f"{selector}{{left:{x}px;top:{y}px"
        if sized:
            rule += f";width:{w}px;height:{h}px"
        self.css.append(rule + "}")

    def container(self, control, out, indent):
        children = [c for c in control.children if not c.is_image()]
        images = [c for c in control.children if c.is_image()]
        if images:
            children.append(Picture(images))
        for row in sort_into_rows(children):
            out.append(f'{indent}<div class="row">')
            for group in row:
                # Groups side by side stay together when a narrow screen wraps the row.
                inner = indent + ("    " if len(row) > 1 else "  ")
                if len(row) > 1:
                    out.append(f'{indent}  <div class="group">')
                for child in group:
                    self.control(child, out, inner)
                if len(row) > 1:
                    out.append(f"{indent}  </div>")
            out.append(f"{indent}</div>")

    def event(self, name):
        """The event page.js hands to the page functions, for a control whose events a page
        handles."""
        event = self.facts["events"].get(name)
        return f' data-event="{event}"' if event else ""

    def control(self, control, out, indent):
        if isinstance(control, Picture):
            self.picture(control, out, indent)
            return
        name = control.name
        self.names.append(name)
        cls = control.cls
        disabled = control.props.get("enabled") == "false"
        hidden = ' hidden' if control.props.get("visible") == "false" else ""
        accessible = control.props.get("accessibleName")
        label = f' aria-label="{text(accessible)}"' if accessible else ""
        if cls == "QGroupBox":
            self.place(f"#{name}", control.geometry)
            out.append(f'{indent}<div class="box" id="{name}" role="group" '
                       f'aria-labelledby="{name}Title">')
            out.append(f'{indent}  <span class="title" id="{name}Title">'
                       f'{text(control.props.get("title"))}</span>')
            self.container(control, out, indent + "  ")
            out.append(f"{indent}</div>")
        elif cls == "QLabel":
            sized = control.props.get("minimumSize") is not None
            self.place(f"#{name}", control.geometry, sized=sized)
            classes = ["label"] + (["fixed"] if sized else [])
            if "Qt::AlignHCenter" in (control.props.get("alignment") or ""):
                classes.append("centred")
            if disabled:
                classes.append("greyed")
            caption = control.props.get("text")
            if name in CREDIT_LABELS:
                caption = self.settings[CREDIT_LABELS[name]]
                classes.append("credit")
            cls_attr = f' class="{" ".join(classes)}"'
            if name == "Label22":
                out.append(f'{indent}<a id="{name}"{cls_attr} href="{text(self.settings["WEB_ADDRESS"])}" '
                           f'target="_blank" rel="noopener">{text(caption)}</a>')
            elif control.props.get("buddy"):
                out.append(f'{indent}<label id="{name}"{cls_attr} for="{control.props["buddy"]}"'
                           f'{hidden}>{text(caption)}</label>')
            else:
                result = control.props.get("accessibleCaption")
                data = f' data-caption="{text(result)}"' if result else ""
                out.append(f'{indent}<span id="{name}"{cls_attr}{data}{hidden}>{text(caption)}</span>')
        elif cls == "QComboBox":
            self.place(f"#{name}", control.geometry)
            if control.flag("editable"):
                # An editable list: typed text, with the design's items offered.
                out.append(f'{indent}<input id="{name}" class="field" type="text" list="{name}Items" '
                           f'{NUMBER_FIELD}{label}{" disabled" if disabled else ""}>')
                out.append(f'{indent}<datalist id="{name}Items">')
                for item in control.items:
                    out.append(f'{indent}  <option value="{text(item)}"></option>')
                out.append(f"{indent}</datalist>")
            else:
                unselected = " data-unselected" if control.props.get("currentIndex") == "-1" else ""
                out.append(f'{indent}<select id="{name}" class="field"{label}{unselected}'
                           f'{" disabled" if disabled else ""}>')
                for item in control.items:
                    out.append(f"{indent}  <option>{text(item)}</option>")
                out.append(f"{indent}</select>")
        elif cls in ("QCheckBox", "QRadioButton"):
            # The design's box is the control with its caption; the id belongs to the control.
            # It takes its content's height, like the window's text-sized labels: the design's
            # boxes of RB4 and RB5 overlap by two pixels.
            self.place(f"#{name}Box", control.geometry, sized=False)
            kind = "checkbox" if cls == "QCheckBox" else "radio"
            group = f' name="{control.element_parent}"' if kind == "radio" else ""
            checked = " checked" if control.flag("checked") else ""
            out.append(f'{indent}<span class="choice" id="{name}Box">'
                       f'<input id="{name}" type="{kind}"{group}{checked}{self.event(name)}'
                       f'{" disabled" if disabled else ""}>'
                       f'<label for="{name}">{text(control.props.get("text"))}</label></span>')
        elif cls == "QPushButton":
            self.place(f"#{name}", control.geometry)
            default = ' class="button default"' if name in self.facts["defaultButtons"] else ' class="button"'
            out.append(f'{indent}<button id="{name}" type="button"{default}{self.event(name)}>'
                       f'{text(control.props.get("text"))}</button>')
        elif cls == "QLineEdit":
            self.place(f"#{name}", control.geometry)
            out.append(f'{indent}<input id="{name}" class="field" type="text" {NUMBER_FIELD}{label}>')
        elif cls == "QFrame":
            self.place(f"#{name}", control.geometry)
            out.append(f'{indent}<hr id="{name}" class="bevel">')
        else:
            raise SystemExit(f"make_page.py: no markup for {cls} {name}")

    def picture(self, picture, out, indent):
        # Sized as its images together, so that it can be laid out by itself (site.css).
        self.place(f"#{picture.name}", picture.geometry)
        described = picture.images[0]
        out.append(f'{indent}<div class="picture" id="{picture.name}">')
        for image in picture.images:
            self.names.append(image.name)
            width, height = image.geometry[2], image.geometry[3]
            if image is described:
                alt = (f'alt="{text(image.props.get("accessibleName"))}" '
                       f'aria-describedby="{image.name}Rings"')
            else:
                alt = 'alt=""'
            # The segment the page functions show first, as page.js writes it. The image is a
            # transparent one of its size, for its place and its shape; what it shows is the
            # segment its data-segment names, drawn as its background (design.css), so that a
            # click changes one attribute and loads no image.
            segment = self.initial["rings"].get(image.name)
            shown = f' data-segment="{segment}"' if segment is not None else ""
            self.blanks.add((width, height))
            out.append(f'{indent}  <img id="{image.name}" {alt} src="{blank_name(width, height)}"'
                       f'{shown} width="{width}" height="{height}">')
        description = self.initial["descriptions"].get(described.name, "")
        out.append(f'{indent}  <span class="rings" id="{described.name}Rings">'
                   f'{text(description)}</span>')
        # The same words as the picture's tooltip (page.js keeps both current): the title of a
        # tip over the picture that screen readers, which hear the description, do not hear.
        out.append(f'{indent}  <span class="tip" id="{described.name}Tip" aria-hidden="true" '
                   f'title="{text(description)}"></span>')
        out.append(f"{indent}</div>")


def blank_name(width, height):
    return f"blank-{width}x{height}.png"


def blank_png(width, height):
    """A transparent PNG (8-bit grey with alpha) for a picture part of width x height CSS
    pixels, with three pixels to each, as the sharpest segment has: fewer would count as an
    image too coarse for a screen with more device pixels to the pixel."""
    width, height = 3 * width, 3 * height
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\0" + b"\0\0" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 4, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def segment_rules(segments):
    """Each segment as the background of a picture image that names it, drawn for 1, 2 and 3
    device pixels to the pixel: the browser takes the one of its screen, as it would from an
    image's srcset."""
    rules = []
    for segment in segments:
        name = f"img/{segment}"
        rules.append(f'.picture img[data-segment="{segment}"]{{background-image:image-set('
                     f'url("{name}.png") 1x,url("{name}@2x.png") 2x,url("{name}@3x.png") 3x)}}')
    return rules


def mark_radio_groups(control, parent=None):
    control.element_parent = parent.name if parent else ""
    for child in control.children:
        mark_radio_groups(child, control)


def colour_rules(colours):
    """The page's colours, light and dark, with the power colours readable on them: computed by
    the rule the window uses too (page_facts.json)."""
    def scheme(name):
        return ";".join(f"--{key}:{value}" for key, value in colours[name].items())
    return [f":root{{{scheme('light')}}}",
            f"@media (prefers-color-scheme: dark) {{\n  :root{{{scheme('dark')}}}\n}}"]


def layout_settings(form):
    """Where the page takes the window's layout: wide enough for the window (its width in the
    design), and worked with a mouse (or no pointer at all). A touch screen gets the flowing
    layout with its larger text and targets at any width: a phone held sideways, a tablet.
    design.css, site.css and page.js take the width and the two queries from here."""
    width = form.geometry[2]
    return {
        "WINDOW_WIDTH": str(width),
        "FLOWING_MAX_WIDTH": str(width - 1),
        "WINDOW_LAYOUT": f"(min-width: {width}px) and (pointer: fine), "
                         f"(min-width: {width}px) and (pointer: none)",
        "FLOWING_LAYOUT": f"(max-width: {width - 1}px), (pointer: coarse)",
    }


def fill(source, replacements, out):
    """Writes the file source with each @KEY@ replaced by its value to out."""
    with open(source, encoding="utf-8") as f:
        content = f.read()
    for key, value in replacements.items():
        content = content.replace(f"@{key}@", value)
    leftover = re.findall(r"@[A-Z_]+@", content)
    if leftover:
        raise SystemExit(f"make_page.py: no value for {', '.join(sorted(set(leftover)))} "
                         f"in {source}")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main(argv):
    if len(argv) < 4:
        raise SystemExit(__doc__)
    form_ui, source_dir, site_dir = argv[1:4]
    settings = dict(arg.split("=", 1) for arg in argv[4:])
    initial = {"rings": {}, "descriptions": {}}
    if "INITIAL_STATE" in settings:
        with open(settings.pop("INITIAL_STATE"), encoding="utf-8") as f:
            initial = json.load(f)
    with open(settings.pop("FACTS"), encoding="utf-8") as f:
        facts = json.load(f)
    form = Control(ET.parse(form_ui).getroot().find("widget"))
    mark_radio_groups(form)
    tabs = form.children[0]
    writer = Writer(settings, initial, facts)
    layout = layout_settings(form)

    tab_list = []
    pages = []
    for index, page in enumerate(tabs.children):
        selected = index == 0
        title = page.attributes["title"]
        tab_list.append(f'<button type="button" role="tab" id="{page.name}Tab" '
                        f'aria-controls="{page.name}" aria-selected="{str(selected).lower()}"'
                        f'{"" if selected else " tabindex=-1"}>{text(title)}</button>')
        body = []
        writer.container(page, body, "      ")
        # What a click computed, read out by a screen reader after the click (page.js writes it).
        body.append(f'      <div class="visually-hidden" id="{page.name}Said" role="status"></div>')
        pages.append(f'    <div class="page" id="{page.name}" role="tabpanel" '
                     f'aria-labelledby="{page.name}Tab"{"" if selected else " hidden"}>\n'
                     + "\n".join(body) + "\n    </div>")

    replacements = {
        "TITLE": text(f"Ohmrix @ {settings['DOMAIN']}"),
        "TABS": "\n      ".join(tab_list),
        "PAGES": "\n".join(pages),
    }
    for key, value in settings.items():
        replacements.setdefault(key, text(value))
    fill(f"{source_dir}/index.html", replacements, f"{site_dir}/index.html")
    for width, height in sorted(writer.blanks):
        with open(f"{site_dir}/{blank_name(width, height)}", "wb") as f:
            f.write(blank_png(width, height))
    for name in ("site.css", "page.js"):
        fill(f"{source_dir}/{name}", layout, f"{site_dir}/{name}")
    with open(f"{site_dir}/design.css", "w", encoding="utf-8", newline="\n") as f:
        f.write("/* Written by make_page.py from ui/form1.ui: where the design puts each control, and\n"
                "   the page's colours with the power classes readable on them (4.5:1). */\n")
        for rule in colour_rules(facts["colours"]) + segment_rules(facts["segments"]):
            f.write(rule + "\n")
        f.write(f"@media {layout['WINDOW_LAYOUT']} {{\n")
        for rule in writer.css:
            f.write(f"  {rule}\n")
        f.write("}\n")


if __name__ == "__main__":
    main(sys.argv)
