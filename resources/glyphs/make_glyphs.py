#!/usr/bin/env python3
"""Draws the program's button and palette glyphs, and the pictures of its
windows, as 24-bit bmp files, and the program's icons as 32-bit ico files.

Every glyph is made of a few strokes on a plain background, so the set can
be regenerated and extended: add a name and its drawing to GLYPHS, then run
    python3 resources/glyphs/make_glyphs.py
The background is the bottom-left pixel, which the buttons treat as
transparent; speed-bar glyphs ("B..." names) use red, which the speed-bar
editor replaces by its brush colour.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

BLACK, WHITE, GREY, DARK = (0, 0, 0), (255, 255, 255), (192, 192, 192), (128, 128, 128)
NAVY, BLUE, RED, GREEN, YELLOW, TEAL = (0, 0, 128), (0, 0, 255), (255, 0, 0), (0, 128, 0), (255, 255, 0), (0, 128, 128)
SILVER_BG, RED_BG = (192, 192, 192), (255, 0, 0)

# A 3 x 5 pixel font: each character is five rows of three bits.
FONT = {
    'A': "010101111101101", 'B': "110101110101110", 'C': "011100100100011", 'D': "110101101101110",
    'E': "111100110100111", 'F': "111100110100100", 'G': "011100101101011", 'H': "101101111101101",
    'I': "111010010010111", 'J': "001001001101010", 'K': "101101110101101", 'L': "100100100100111",
    'M': "101111111101101", 'N': "110101101101101", 'O': "010101101101010", 'P': "110101110100100",
    'Q': "010101101111011", 'R': "110101110101101", 'S': "011100010001110", 'T': "111010010010010",
    'U': "101101101101111", 'V': "101101101101010", 'W': "101101111111101", 'X': "101101010101101",
    'Y': "101101010010010", 'Z': "111001010100111", '1': "010110010010111", '2': "110001010100111",
    '0': "010101101101010", '%': "101001010100101", '+': "000010111010000", '-': "000000111000000",
    '?': "110001010000010", '=': "000111000111000", ' ': "000000000000000",
}


class Glyph:
    def __init__(self, width, background, height=None):
        self.width, self.height = width, height or width
        self.pixels = [[background] * self.width for _ in range(self.height)]

    def dot(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def fill(self, l, t, r, b, color):
        for y in range(t, b):
            for x in range(l, r):
                self.dot(x, y, color)

    def frame(self, l, t, r, b, color):
        for x in range(l, r):
            self.dot(x, t, color)
            self.dot(x, b - 1, color)
        for y in range(t, b):
            self.dot(l, y, color)
            self.dot(r - 1, y, color)

    def line(self, x0, y0, x1, y1, color):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, color)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def text(self, x, y, s, color, scale=1):
        for ch in s:
            rows = FONT[ch]
            for i, bit in enumerate(rows):
                if bit == '1':
                    self.fill(x + (i % 3) * scale, y + (i // 3) * scale,
                              x + (i % 3 + 1) * scale, y + (i // 3 + 1) * scale, color)
            x += 4 * scale

    def disc(self, cx, cy, radius, color):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                    self.dot(x, y, color)

    def triangle(self, points, color):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            for x in range(min(xs), max(xs) + 1):
                if inside(points, x + 0.5, y + 0.5):
                    self.dot(x, y, color)

    def save(self, name):
        stride = (self.width * 3 + 3) // 4 * 4
        rows = b''
        for y in reversed(range(self.height)):
            row = b''.join(bytes((c[2], c[1], c[0])) for c in self.pixels[y])
            rows += row + b'\0' * (stride - len(row))
        header = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, len(rows), 3780, 3780, 0, 0)
        data = b'BM' + struct.pack('<IHHI', 14 + len(header) + len(rows), 0, 0, 54) + header + rows
        with open(os.path.join(HERE, name + '.bmp'), 'wb') as f:
            f.write(data)

    def save_ico(self, name):
        """One 32-bit image; pixels left as None are transparent."""
        colour_rows, mask_rows = b'', b''
        mask_stride = (self.width + 31) // 32 * 4
        for y in reversed(range(self.height)):
            mask = 0
            for x, c in enumerate(self.pixels[y]):
                colour_rows += bytes((0, 0, 0, 0)) if c is None else bytes((c[2], c[1], c[0], 255))
                mask = mask << 1 | (c is None)
            mask <<= mask_stride * 8 - self.width
            mask_rows += mask.to_bytes(mask_stride, 'big')
        header = struct.pack('<IiiHHIIiiII', 40, self.width, 2 * self.height, 1, 32, 0,
                             len(colour_rows) + len(mask_rows), 0, 0, 0, 0)
        image = header + colour_rows + mask_rows
        entry = struct.pack('<BBBBHHII', self.width, self.height, 0, 0, 1, 32, len(image), 6 + 16)
        with open(os.path.join(HERE, name + '.ico'), 'wb') as f:
            f.write(struct.pack('<HHH', 0, 1, 1) + entry + image)


def inside(points, x, y):
    result = False
    for i in range(len(points)):
        (x0, y0), (x1, y1) = points[i], points[i - 1]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            result = not result
    return result


def label(text, color=BLACK, background=SILVER_BG, size=16):
    """A short text centred in the glyph."""
    def draw(g):
        scale = 2 if len(text) == 1 and size >= 16 else 1
        width = len(text) * 4 * scale - scale
        g.text((size - width) // 2, (size - 5 * scale) // 2, text, color, scale)
    return draw


def lines(align):
    def draw(g):
        for i, length in enumerate((12, 8, 12, 6)):
            y = 3 + 3 * i
            x = 2 if align == 'L' else 14 - length if align == 'R' else (16 - length) // 2
            g.fill(x, y, x + length, y + 1, BLACK)
    return draw


def arrow(direction, bar=False, double=False):
    def draw(g):
        points = {'left': [(10, 3), (10, 13), (5, 8)], 'right': [(6, 3), (6, 13), (11, 8)],
                  'up': [(3, 10), (13, 10), (8, 5)], 'down': [(3, 6), (13, 6), (8, 11)]}[direction]
        g.triangle(points, NAVY)
        if bar:
            x = 3 if direction == 'left' else 12
            g.fill(x, 3, x + 1, 13, NAVY)
    return draw


def page(mark=None):
    def draw(g):
        g.fill(3, 1, 13, 15, WHITE)
        g.frame(3, 1, 13, 15, BLACK)
        for y in range(4, 13, 2):
            g.fill(5, y, 11, y + 1, DARK)
        if mark:
            mark(g)
    return draw


def magnifier(text):
    def draw(g):
        g.frame(2, 2, 10, 10, BLACK)
        g.fill(3, 3, 9, 9, WHITE)
        g.line(9, 9, 13, 13, BLACK)
        g.line(10, 9, 14, 13, BLACK)
        g.text(4, 4, text[:1], NAVY)
    return draw


def printer(g):
    g.fill(4, 2, 12, 7, WHITE)
    g.frame(4, 2, 12, 7, BLACK)
    g.fill(2, 7, 14, 12, GREY)
    g.frame(2, 7, 14, 12, BLACK)
    g.fill(4, 10, 12, 14, WHITE)
    g.frame(4, 10, 12, 14, BLACK)


def folder(g):
    g.fill(1, 5, 14, 13, YELLOW)
    g.frame(1, 5, 14, 13, BLACK)
    g.fill(1, 3, 6, 5, YELLOW)
    g.frame(1, 3, 6, 6, BLACK)


def disk(g):
    g.fill(2, 2, 14, 14, NAVY)
    g.fill(4, 2, 12, 7, WHITE)
    g.fill(5, 10, 11, 14, GREY)


def data_rows(left, top, right, bottom):
    """A datamodule: a yellow card of records."""
    def draw(g):
        g.fill(left, top, right, bottom, YELLOW)
        g.frame(left, top, right, bottom, BLACK)
        step = (bottom - top) // 3
        for i in (1, 2):
            g.fill(left, top + i * step, right, top + i * step + 1, BLACK)
    return draw


def colour_bar(color):
    def draw(g):
        label('A', BLACK)(g)
        g.fill(2, 13, 14, 16, color)
    return draw


def frame_sides(g):
    g.frame(2, 2, 14, 14, BLACK)
    g.frame(3, 3, 13, 13, BLACK)


def grid(vertical):
    def draw(g):
        g.frame(2, 2, 14, 14, BLACK)
        for i in (6, 10):
            if vertical:
                g.fill(i, 2, i + 1, 14, BLUE)
            else:
                g.fill(2, i, 14, i + 1, BLUE)
    return draw


# The frame picker's mask bits and the strokes that show them.
FRAME_STROKES = {1: (2, 2, 14, 3), 2: (2, 13, 14, 14), 4: (2, 2, 3, 14), 8: (13, 2, 14, 14),
                 16: (7, 2, 9, 14), 32: (2, 7, 14, 9)}


def frame_button(mask):
    """Frame picker buttons: the chosen sides and inside lines in black on a dotted box."""
    def draw(g):
        for i in range(2, 14, 2):
            for edge in (2, 13):
                g.dot(i, edge, DARK)
                g.dot(edge, i, DARK)
            g.dot(i, 7, DARK)
            g.dot(7, i, DARK)
        for bit, (l, t, r, b) in FRAME_STROKES.items():
            if mask & bit:
                g.fill(l, t, r, b, BLACK)
    return draw


def bullets(g):
    for y in (3, 8, 13):
        g.fill(2, y - 1, 4, y + 1, BLACK)
        g.fill(6, y, 14, y + 1, BLACK)


def palette(text):
    """A 24-pixel palette glyph: a little sheet with the class's initials."""
    def draw(g):
        g.fill(2, 2, 22, 22, WHITE)
        g.frame(2, 2, 22, 22, DARK)
        width = len(text) * 4 - 1
        g.text((24 - width) // 2, 9, text, NAVY)
    return draw


def boxes(g, rects, color=NAVY):
    for l, t, r, b in rects:
        g.fill(l, t, r, b, color)


def transposed(rects):
    return [(t, l, b, r) for l, t, r, b in rects]


# The alignment buttons, by operation: the two controls after it and the
# red guide they line up on; the vertical ones are the horizontal ones
# turned on the diagonal.
ALIGN_HORIZONTAL = {
    'left': ([(4, 5, 18, 10), (4, 14, 12, 19)], (4, 2, 5, 22)),
    'centres': ([(5, 5, 19, 10), (8, 14, 16, 19)], (12, 2, 13, 22)),
    'right': ([(6, 5, 20, 10), (12, 14, 20, 19)], (19, 2, 20, 22)),
    'space': ([(2, 9, 6, 15), (10, 9, 14, 15), (18, 9, 22, 15)], None),
}


def align_glyph(kind, vertical=False, band=False):
    def draw(g):
        rects, guide = ALIGN_HORIZONTAL[kind]
        if band:
            g.frame(1, 1, 23, 23, DARK)
            rects = rects[:1]
        if vertical:
            rects = transposed(rects)
            guide = guide and transposed([guide])[0]
        if guide:
            g.fill(*guide, RED)
        boxes(g, rects)
    return draw


def stacking(selected_in_front):
    def draw(g):
        back, front = (3, 3, 15, 15), (9, 9, 21, 21)
        g.fill(*back, NAVY if not selected_in_front else WHITE)
        g.frame(*back, BLACK)
        g.fill(*front, NAVY if selected_in_front else WHITE)
        g.frame(*front, BLACK)
    return draw


ALIGN_GLYPHS = [align_glyph('left'), align_glyph('centres'), align_glyph('centres', band=True),
                align_glyph('space'), align_glyph('right'), align_glyph('left', vertical=True),
                align_glyph('centres', vertical=True), align_glyph('centres', vertical=True, band=True),
                align_glyph('space', vertical=True), align_glyph('right', vertical=True),
                stacking(False), stacking(True)]


GLYPHS = {
    # preview window
    'QRZOOMTOFITBITMAP': magnifier('F'), 'QRZOOMTO100BITMAP': magnifier('1'), 'QRZOOMTOWIDTHBITMAP': magnifier('W'),
    'QRFIRSTPAGEBITMAP': arrow('left', bar=True), 'QRPREVPAGEBITMAP': arrow('left'),
    'QRNEXTPAGEBITMAP': arrow('right'), 'QRLASTPAGEBITMAP': arrow('right', bar=True),
    'QRPRINTSETUPBITMAP': page(label('?', NAVY)), 'QRPRINTBITMAP': printer, 'QRSAVEBITMAP': disk,
    'QROPENBITMAP': folder,
    # editor panels
    'FOL_FONTB': label('B'), 'FOL_FONTI': label('I', NAVY), 'FOL_FONTU': label('U'),
    'FOL_ALIGNL': lines('L'), 'FOL_ALIGNC': lines('C'), 'FOL_ALIGNR': lines('R'),
    'FOL_TRANSPARENT': label('T', TEAL), 'FOL_AUTOSIZE': label('AS'), 'FOL_AUTOSTRETCH': arrow('down'),
    'FOL_PARENTFONT': label('PF'), 'FOL_ALIGNTOBAND': label('AB'), 'FOL_FONTCOLOR': colour_bar(RED),
    'FOL_COLOR': colour_bar(YELLOW), 'FOL_NEWCOLUMN': label('NC'), 'FOL_NEWPAGE': page(),
    'FOL_ALIGNTOBOTTOM': arrow('down', bar=False), 'FOL_FRAME': frame_sides, 'FOL_CHILD': label('CH'),
    'FOL_HEADER': label('H'), 'FOL_FOOTER': label('F'), 'FOL_EDITOR': label('='),
    'FOL_VERTLINES': grid(True), 'FOL_HORZLINES': grid(False), 'FOL_REPORTSETUP': page(label('R', NAVY)),
    'FOL_PICTURE': label('P', GREEN), 'FOL_WORDWRAP': label('WW'), 'FOL_RESET': label('0'),
    # frame picker
    'FRAME1': frame_button(15), 'FRAME2': frame_button(1), 'FRAME3': frame_button(2), 'FRAME4': frame_button(4),
    'FRAME5': frame_button(8), 'FRAME6': frame_button(63), 'FRAME7': frame_button(48), 'FRAME8': frame_button(32),
    'FRAME9': frame_button(16), 'FRAME10': frame_button(0),
    # data manager and memo editor
    'FOLADD': label('+', GREEN), 'FOLDELETE': label('-', RED), 'FOLSHOWDATA': grid(False),
    'BOPEN': folder, 'BBOK': label('OK', GREEN), 'BBABORT': label('X', BLACK),
    # rich-text editor
    'RTF_UNDO': arrow('left'), 'RTF_BULLETS': bullets,
    # window list items
    'WLREPORT': page(), 'WLDATAMODULE': data_rows(2, 3, 14, 13),
    # component palette
    'BARROW': arrow('up'), 'BLEFT': arrow('left'), 'BRIGHT': arrow('right'),
    'TFOLIAN': palette('F'), 'TQRLABEL': palette('A'), 'TQRMEMO': palette('M'), 'TQRDBTEXT': palette('DB'),
    'TQREXPR': palette('='), 'TQRSYSDATA': palette('SYS'), 'TQRSHAPE': palette('SH'), 'TQRIMAGE': palette('IMG'),
    'TQRDBIMAGE': palette('DBI'), 'TQRRICHTEXT': palette('RT'), 'TQRDBRICHTEXT': palette('DBR'),
    'TQRBAND': palette('BND'), 'TQRCHILDBAND': palette('CB'), 'TQRGROUP': palette('GRP'),
    'TQRSUBDETAIL': palette('SUB'), 'TTABLE': palette('TBL'), 'TQUERY': palette('SQL'),
    'TQRHEADER': palette('TH'), 'TQRLINE': palette('TL'), 'TQRFOOTER': palette('TF'), 'TFOLQRDBTEXT': palette('FDB'),
    # speed bar (BOPEN above serves it too)
    'BNEW': page(), 'BNEWDM': label('DM', NAVY), 'BWIZARD': label('W', NAVY), 'BCLOSE': label('X', BLACK),
    'BCLOSEALL': label('XX', BLACK), 'BSAVE': disk, 'BSAVEAS': page(label('S', NAVY)), 'BPRTSETUP': page(label('?', NAVY)),
    'BCUT': label('CT'), 'BCOPY': label('CP'), 'BPASTE': label('PA'), 'BDELETE': label('-', NAVY),
    'BZOOMIN': magnifier('+'), 'BZOOMOUT': magnifier('-'), 'BREOPEN': folder, 'BPRINT': printer,
    'BPREVIEW': magnifier('P'), 'BTABLES': grid(False), 'BEXIT': label('EX', NAVY), 'BALIGN': lines('C'),
    'BWLIST': label('WL'), 'BRPTSETUP': page(label('R', NAVY)), 'BNEWREPORT': page(label('N', NAVY)),
    'BSETUP': label('CF'),
}
GLYPHS.update({'ALLIGN%d' % (n + 1): draw for n, draw in enumerate(ALIGN_GLYPHS)})

PALETTE_SIZE = 24


QUESTION_MARK = ("0011100", "0110110", "1100011", "0000011", "0000110", "0001100",
                 "0001100", "0001100", "0000000", "0001100", "0001100")


def question(g):
    """The yes/no/cancel question's picture: a white question mark on a blue disc."""
    g.disc(16, 16, 15, NAVY)
    g.disc(16, 16, 13, BLUE)
    for y, row in enumerate(QUESTION_MARK):
        for x, bit in enumerate(row):
            if bit == '1':
                g.fill(9 + 2 * x, 5 + 2 * y, 11 + 2 * x, 7 + 2 * y, WHITE)


def startup(g):
    """The start-up picture: the program's name beside a report page with its bands."""
    w, h = g.width, g.height
    g.frame(0, 0, w, h, BLACK)
    g.frame(1, 1, w - 1, h - 1, WHITE)
    g.fill(24, 24, 128, 216, WHITE)
    g.frame(24, 24, 128, 216, BLACK)
    for top, bottom, color in ((32, 52, TEAL), (60, 72, GREY), (78, 90, GREY), (96, 108, GREY),
                               (114, 126, GREY), (190, 206, TEAL)):
        g.fill(32, top, 120, bottom, color)
    for top in (64, 82, 100, 118):
        g.fill(36, top, 80, top + 4, BLACK)
        g.fill(88, top, 114, top + 4, DARK)
    g.text(156, 70, 'FOLIAN', WHITE, scale=8)
    g.text(158, 132, 'REPORT DESIGNER', YELLOW, scale=3)
    g.fill(156, 160, 376, 162, WHITE)


# Pictures of the windows, each with its size and background.
PICTURES = {
    'QUESTION': (32, 32, SILVER_BG, question),
    'STARTUP': (400, 240, NAVY, startup),
}


def document(badge):
    """The program's icons: a report page with its bands and a badge for the file type."""
    def draw(g):
        g.fill(5, 1, 27, 31, WHITE)
        g.frame(5, 1, 27, 31, BLACK)
        for top, bottom, color in ((4, 8, TEAL), (10, 12, GREY), (14, 16, GREY), (18, 20, GREY), (26, 29, TEAL)):
            g.fill(8, top, 24, bottom, color)
        badge(g)
    return draw


def badge(text, color):
    def draw(g):
        width = len(text) * 4 + 1
        g.fill(31 - width, 19, 32, 26, color)
        g.text(32 - width, 20, text, WHITE)
    return draw


# The icon groups in the order that the file types' icon indexes count them.
ICONS = {
    'MAINICON': document(badge('F', NAVY)),
    'MAINICONFDM': document(data_rows(18, 17, 31, 29)),
    'MAINICONFRP': document(badge('RP', RED)),
    'MAINICONFTX': document(badge('TX', GREEN)),
}


def main():
    for name, draw in sorted(GLYPHS.items()):
        size = PALETTE_SIZE if name.startswith('T') or name.startswith('ALLIGN') else 16
        background = RED_BG if name.startswith('B') and name not in ('BARROW', 'BLEFT', 'BRIGHT') else SILVER_BG
        g = Glyph(size, background)
        draw(g)
        g.save(name)
    for name, (width, height, background, draw) in sorted(PICTURES.items()):
        g = Glyph(width, background, height)
        draw(g)
        g.save(name)
    for name, draw in sorted(ICONS.items()):
        g = Glyph(32, None)
        draw(g)
        g.save_ico(name)


if __name__ == '__main__':
    main()
