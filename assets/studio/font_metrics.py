"""Reads a TrueType font's advances and kerning, in ems."""

import struct

LAST_CHARACTER = 0x2200
KERNED = [chr(code) for code in range(32, 127)]


class FontMetrics:
    def __init__(self, path):
        with open(path, "rb") as file:
            self._data = file.read()
        self._tables = dict(self._read("4s4xI", 12 + 16 * i) for i in range(self._short(4)))
        self._em = self._short(self._tables[b"head"] + 18)
        self._glyphs = dict(self._character_map())
        last_metric = self._short(self._tables[b"hhea"] + 34) - 1
        self.advances = {
            character: self._short(self._tables[b"hmtx"] + 4 * min(glyph, last_metric)) / self._em
            for character, glyph in self._glyphs.items()
        }

    def kerning(self):
        """The adjustment between each two ASCII characters that have one."""
        characters = {self._glyphs[character]: character for character in KERNED}
        pairs = {}
        for subtable in self._pair_subtables():
            for first, second, amount in self._pairs(subtable, characters):
                pairs.setdefault((characters[first], characters[second]), amount / self._em)
        return {pair: amount for pair, amount in pairs.items() if amount}

    def _read(self, form, offset):
        return struct.unpack_from(">" + form, self._data, offset)

    def _short(self, offset):
        return self._read("H", offset)[0]

    def _array(self, offset, form="H"):
        """The records that follow a count."""
        size = struct.calcsize(">" + form)
        return [self._read(form, offset + 2 + size * i) for i in range(self._short(offset))]

    def _character_map(self):
        cmap = self._tables[b"cmap"]
        start = next(cmap + at for at, in self._array(cmap + 2, "4xI") if self._short(cmap + at) == 4)
        size = self._short(start + 6)
        for segment in range(start + 14, start + 14 + size, 2):
            end, first, delta, jump = (self._short(segment + at) for at in (0, 2 + size, 2 + 2 * size, 2 + 3 * size))
            for code in range(max(first, 32), min(end, LAST_CHARACTER) + 1):
                glyph = self._short(segment + 2 + 3 * size + jump + 2 * (code - first)) if jump else code
                yield chr(code), (glyph + delta) & 0xFFFF

    def _pair_subtables(self):
        """The pair adjustments of the positioning table that change only the first glyph's advance."""
        lookups = self._tables[b"GPOS"] + self._short(self._tables[b"GPOS"] + 8)
        for lookup in (lookups + at for at, in self._array(lookups)):
            for subtable in (lookup + at for at, in self._array(lookup + 4)):
                kind = self._short(lookup)
                if kind == 9:  # an extension, which points at the real subtable
                    kind, jump = self._read("2xHI", subtable)
                    subtable += jump
                if kind == 2 and self._read("4xHH", subtable) == (4, 0):
                    yield subtable

    def _coverage(self, offset):
        if self._short(offset) == 1:
            return [glyph for glyph, in self._array(offset + 2)]
        return [glyph for first, last, _ in self._array(offset + 2, "HHH") for glyph in range(first, last + 1)]

    def _classes(self, offset):
        if self._short(offset) == 1:
            return {self._short(offset + 2) + i: kind for i, (kind,) in enumerate(self._array(offset + 4))}
        return {g: kind for first, last, kind in self._array(offset + 2, "HHH") for g in range(first, last + 1)}

    def _pairs(self, subtable, wanted):
        firsts = self._coverage(subtable + self._short(subtable + 2))
        if self._short(subtable) == 1:
            for first, (at,) in zip(firsts, self._array(subtable + 8)):
                if first in wanted:
                    yield from ((first, *pair) for pair in self._array(subtable + at, "Hh") if pair[0] in wanted)
            return
        rows, columns = (self._classes(subtable + self._short(subtable + at)) for at in (8, 10))
        width = self._short(subtable + 14)
        for first in (glyph for glyph in firsts if glyph in wanted):
            for second in wanted:
                cell = rows.get(first, 0) * width + columns.get(second, 0)
                yield first, second, self._read("h", subtable + 16 + 2 * cell)[0]
