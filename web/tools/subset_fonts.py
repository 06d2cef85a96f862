#!/usr/bin/python3
"""subset_fonts.py: the console's font, Noto Sans Mono CJK JP cut down to what the page shows.

Usage: subset_fonts.py FONT.ttc DECODE_TABLE TEXTS OUTDIR

DECODE_TABLE is the code page 932 table (code and code point in hex, a line each) and TEXTS the
program's texts (base/texts.cpp.in). Writes OUTDIR/vexal-mono-texts.woff2 (ASCII, the half-width
katakana and every character of the program's texts: what any page shows), OUTDIR/vexal-mono-
more.woff2 (the rest of code page 932, which a browser fetches only for a page that shows one of
them) and OUTDIR/fonts.css, whose unicode-range tells the browser which holds what.

In the grid of a console a character of two bytes in code page 932 is two cells wide and one of
one byte is one: every such character gets an advance of a full em or of half of one. Greek,
Cyrillic and a few signs that the font draws proportionally take their full-width forms (the
font's own "fwid" feature), and any still off the grid gets the advance of its cell, its
outline moved to the middle of it. The
user-defined characters (private use), which no font draws alike, are blank pairs of cells.
"""
import copy
import sys
from fontTools import subset
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection

FACE = 'Noto Sans Mono CJK JP'
# Characters of code page 932 the face has no glyph for, and the one drawn in their place.
LIKE = {0x2252: 0x2248}  # ≒ (approximately equal to or the image of) as ≈ (almost equal to)


def load(path):
    for font in TTCollection(path).fonts:
        if font['name'].getDebugName(4) == FACE:
            return font
    sys.exit(f'subset_fonts: no face "{FACE}" in {path}')


def fwid_map(font):
    """The font's full-width forms: glyph name to glyph name."""
    forms = {}
    gsub = font['GSUB'].table
    lookups = set()
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == 'fwid':
            lookups.update(record.Feature.LookupListIndex)
    for index in lookups:
        for table in gsub.LookupList.Lookup[index].SubTable:
            table = getattr(table, 'ExtSubTable', table)
            forms.update(getattr(table, 'mapping', {}) or {})
    return forms


def centre(font, glyph, width):
    """Gives glyph the advance width, its outline moved to the middle of it."""
    hmtx = font['hmtx']
    old, lsb = hmtx[glyph]
    dx = (width - old) // 2
    if font['CFF '].cff.topDictIndex[0].CharStrings[glyph] is not None and dx != 0:
        charstrings = font['CFF '].cff.topDictIndex[0].CharStrings
        charstring = charstrings[glyph]
        pen = T2CharStringPen(width, font.getGlyphSet())
        charstring.draw(TransformPen(pen, (1, 0, 0, 1, dx, 0)))
        new = pen.getCharString(private=charstring.private, globalSubrs=charstring.globalSubrs)
        charstring.bytecode = None
        charstring.program = new.program
    hmtx[glyph] = (width, lsb + dx)


def ranges(points):
    points = sorted(points)
    out, start, prev = [], None, None
    for p in points:
        if start is None:
            start = prev = p
        elif p == prev + 1:
            prev = p
        else:
            out.append((start, prev))
            start = prev = p
    if start is not None:
        out.append((start, prev))
    return ', '.join(f'U+{a:X}' if a == b else f'U+{a:X}-{b:X}' for a, b in out)


def main():
    font_path, table_path, texts_path, outdir = sys.argv[1:5]
    cells = {}  # code point -> cells (1 or 2)
    for line in open(table_path, encoding='ascii'):
        code, point = (int(h, 16) for h in line.split())
        if point >= 0x20 and point != 0x7F:  # no glyph for the controls
            cells.setdefault(point, 1 if code < 0x100 else 2)
    own = {ord(c) for c in open(texts_path, encoding='utf-8').read() if ord(c) in cells}
    own |= {p for p, n in cells.items() if n == 1}

    font = load(font_path)
    cmap = font.getBestCmap()
    forms = fwid_map(font)
    hmtx = font['hmtx']
    em = font['head'].unitsPerEm
    blank = cmap[0x3000]  # the ideographic space
    # A character of code page 932 that the font lacks: the nearest it has.
    for point, like in LIKE.items():
        if point in cells and point not in cmap and like in cmap:
            for table in font['cmap'].tables:
                if table.isUnicode():
                    table.cmap[point] = cmap[like]
    for table in font['cmap'].tables:
        if not table.isUnicode():
            continue
        for point, n in cells.items():
            if 0xE000 <= point <= 0xF8FF and n == 2:  # the user-defined characters: a blank cell pair
                table.cmap[point] = blank
            glyph = table.cmap.get(point)
            if glyph is None:
                continue
            if hmtx[glyph][0] != n * em // 2 and glyph in forms:
                table.cmap[point] = forms[glyph]
    cmap = font.getBestCmap()
    off = 0
    for point, n in cells.items():
        glyph = cmap.get(point)
        if glyph is not None and hmtx[glyph][0] != n * em // 2:
            centre(font, glyph, n * em // 2)
            off += 1
    present = {p for p in cells if p in cmap}

    css = []
    for name, points in (('texts', own & present), ('more', present - own)):
        options = subset.Options()
        options.flavor = 'woff2'
        options.layout_features = []
        options.name_IDs = ['*']
        options.notdef_outline = True
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(points))
        part = copy.deepcopy(font)
        subsetter.subset(part)
        file = f'vexal-mono-{name}.woff2'
        part.flavor = 'woff2'
        part.save(f'{outdir}/{file}')
        css.append('@font-face {\n  font-family: "Vexal Mono";\n  font-display: block;\n'
                   f'  src: url("{file}") format("woff2");\n  unicode-range: {ranges(points)};\n}}\n')
    with open(f'{outdir}/fonts.css', 'w', encoding='ascii') as out:
        out.write('/* The console\'s font: Noto Sans Mono CJK JP (SIL Open Font License 1.1), cut to code\n'
                  '   page 932 by web/tools/subset_fonts.py. The first part is what every page shows. */\n')
        out.write(''.join(css))
    print(f'subset_fonts: {len(own & present)} + {len(present - own)} characters, '
          f'{off} advances set to their cells', file=sys.stderr)


main()
