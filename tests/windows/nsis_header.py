#!/usr/bin/env python3
"""Whether the header of an NSIS installer or uninstaller, which holds the
texts of its pages, holds TEXT: exits 0 if it does, 1 if not, 2 when
there is no header to read.

    nsis_header.py EXE TEXT
"""
import lzma
import struct
import sys

# The first header follows the stub: flags, a signature, the length of
# the header once decompressed and that of all that follows.
SIGNATURE = b"\xef\xbe\xad\xdeNullsoftInst"


def unreadable():
    print(f"{sys.argv[1]}: no NSIS header could be read", file=sys.stderr)
    sys.exit(2)


def header(data):
    at = data.find(SIGNATURE) - 4
    if at < 0:
        unreadable()
    _, _, _, length, _ = struct.unpack_from("<II12sII", data, at)
    # The data of an installer compressed solid, and of the uninstaller it
    # writes, is one LZMA stream, the header's length and the header first;
    # LZMA's properties lead it, as the LZMA SDK writes them.
    stream = data[at + 28:]
    props = stream[:5]
    filters = [{"id": lzma.FILTER_LZMA1, "dict_size": struct.unpack_from("<I", props, 1)[0],
                "lc": props[0] % 9, "lp": props[0] // 9 % 5, "pb": props[0] // 45}]
    try:
        out = lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=filters).decompress(stream[5:], max_length=length + 4)
    except lzma.LZMAError:
        unreadable()
    if len(out) < length + 4 or struct.unpack_from("<I", out)[0] != length:
        unreadable()
    return out[4:]


def main():
    path, text = sys.argv[1], sys.argv[2]
    with open(path, "rb") as exe:
        found = text.encode("utf-16-le") in header(exe.read())
    sys.exit(0 if found else 1)


if __name__ == "__main__":
    main()
