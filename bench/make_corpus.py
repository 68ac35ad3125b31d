#!/usr/bin/env python3
"""make_corpus.py DIR N [AUDIO_KB [COVER_KB]]

Writes N small MP3 files as DIR/Artist AA/Album BB/TT - Title NNNNN.mp3, each with
an ID3v2.3 tag (TPE1, TIT2, TALB, TYER, TRCK, TCON, 512 bytes of padding), AUDIO_KB
(default 8) of silent MPEG-1 Layer III frames and an ID3v1.1 tag. With COVER_KB
(default 0: none) the tag also holds a front cover: an APIC frame with a JPEG of
500 x 500 pixels as far as its header goes, COVER_KB in all. Also writes
DIR.expected.tsv: path, artist, title, album, year, track, genre.
"""
import os
import struct
import sys

FRAME = bytes([0xFF, 0xFB, 0x90, 0x64]) + bytes(413)  # 128 kbit/s, 44.1 kHz, 417 bytes


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def text_frame(frame_id, text):
    data = b"\x00" + text.encode("latin-1")
    return frame_id.encode() + struct.pack(">I", len(data)) + b"\x00\x00" + data


def cover_frame(kb):
    # SOI, a baseline frame header giving 500 x 500, then filler bytes.
    jpeg = b"\xff\xd8\xff\xc0\x00\x11\x08\x01\xf4\x01\xf4\x03" + bytes(15)
    jpeg += bytes(max(0, kb * 1024 - len(jpeg)))
    data = b"\x00image/jpeg\x00\x03\x00" + jpeg
    return b"APIC" + struct.pack(">I", len(data)) + b"\x00\x00" + data


def id3v2(fields, cover_kb=0):
    body = b"".join(text_frame(k, v) for k, v in fields)
    if cover_kb:
        body += cover_frame(cover_kb)
    body += bytes(512)
    return b"ID3\x03\x00\x00" + syncsafe(len(body)) + body


def id3v1(title, artist, album, year, track, genre):
    def pad(text, n):
        return text.encode("latin-1")[:n].ljust(n, b"\x00")
    return (b"TAG" + pad(title, 30) + pad(artist, 30) + pad(album, 30) + pad(year, 4)
            + pad("", 28) + b"\x00" + bytes([track]) + bytes([genre]))


def main():
    root, count = sys.argv[1], int(sys.argv[2])
    audio_kb = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    cover_kb = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    audio = FRAME * max(1, audio_kb * 1024 // len(FRAME))
    rows = []
    for i in range(count):
        artist = "Artist %02d" % (i // 1000)
        album = "Album %02d" % (i // 20 % 50)
        track = i % 20 + 1
        title = "Title %05d" % i
        year = str(1960 + i % 60)
        folder = os.path.join(root, artist, album)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "%02d - %s.mp3" % (track, title))
        tag = id3v2([("TPE1", artist), ("TIT2", title), ("TALB", album), ("TYER", year),
                     ("TRCK", str(track)), ("TCON", "(17)Rock")], cover_kb)
        with open(path, "wb") as out:
            out.write(tag + audio + id3v1(title, artist, album, year, track, 17))
        rows.append("\t".join([path, artist, title, album, year, str(track), "Rock"]))
    with open(root.rstrip("/") + ".expected.tsv", "w") as out:
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
