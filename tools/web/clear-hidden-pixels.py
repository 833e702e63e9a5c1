#!/usr/bin/env python3
"""Clears the colour of transparent pixels that no drawing can sample, so that lossless WebP packs them
in next to nothing. Filtering reads at most one texel beyond a visible one, so transparent pixels within
`MARGIN` of one keep their colour (the art's edge bleed) and every drawn pixel stays as it was.
Usage: clear-hidden-pixels.py FILE.pam   (8-bit RGB_ALPHA PAM, rewritten in place)"""
import sys

MARGIN = 2


def clear(path):
    data = open(path, 'rb').read()
    end = data.index(b'ENDHDR\n') + len(b'ENDHDR\n')
    header = dict(line.split(' ', 1) for line in data[:end].decode('ascii').splitlines()[1:-1])
    width, height = int(header['WIDTH']), int(header['HEIGHT'])
    if header['DEPTH'] != '4' or header['MAXVAL'] != '255':
        sys.exit(f'{path}: not an 8-bit picture with alpha')
    pixels = data[end:]
    stride = width * 4
    # Each row's visible pixels as the bits of one integer, then widened by MARGIN across and down.
    as_digit = bytes([ord('0')]) + bytes([ord('1')]) * 255
    seen = [int(pixels[y * stride + 3:(y + 1) * stride:4].translate(as_digit), 2) for y in range(height)]
    row_bits = (1 << width) - 1
    across = []
    for bits in seen:
        wide = bits
        for shift in range(1, MARGIN + 1):
            wide |= (bits << shift) | (bits >> shift)
        across.append(wide & row_bits)
    out = bytearray(data[:end])
    for y in range(height):
        near = 0
        for row in across[max(0, y - MARGIN):y + MARGIN + 1]:
            near |= row
        keep = format(near, f'0{width}b').translate({ord('0'): '\0' * 4, ord('1'): '\xff' * 4}).encode('latin1')
        row = pixels[y * stride:(y + 1) * stride]
        out += (int.from_bytes(row, 'big') & int.from_bytes(keep, 'big')).to_bytes(stride, 'big')
    open(path, 'wb').write(bytes(out))


if __name__ == '__main__':
    clear(sys.argv[1])
