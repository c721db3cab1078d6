#!/usr/bin/env python3
"""Draws the 20x20 layer-list icons of share/img as 24-bit BMP files."""
import struct, os, math

W = H = 20

def bmp(path, px):
    row = W * 3
    pad = (4 - row % 4) % 4
    data = b""
    for y in range(H - 1, -1, -1):
        for x in range(W):
            r, g, b = px[y][x]
            data += bytes((b, g, r))
        data += b"\0" * pad
    hdr = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(hdr + info + data)

def canvas():
    return [[(255, 255, 255)] * W for _ in range(H)]

def disc(px, cx, cy, r, c):
    for y in range(H):
        for x in range(W):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = c

def line(px, x0, y0, x1, y1, c, w=1):
    n = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
    for i in range(n + 1):
        t = i / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        for dx in range(-(w // 2), w - w // 2):
            for dy in range(-(w // 2), w - w // 2):
                xi, yi = int(round(x)) + dx, int(round(y)) + dy
                if 0 <= xi < W and 0 <= yi < H:
                    px[yi][xi] = c

def rect(px, x0, y0, x1, y1, c, fill=False):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if fill or x in (x0, x1) or y in (y0, y1):
                px[y][x] = c

def pipe_path(c):
    px = canvas()
    line(px, 0, 4, 19, 4, (120, 80, 40))           # ground
    pts = [(1, 4), (5, 10), (10, 13), (15, 10), (19, 5)]
    for a, b in zip(pts, pts[1:]):
        line(px, *a, *b, c, 2)
    return px

def obstacle(c):
    px = canvas()
    line(px, 0, 4, 19, 4, (120, 80, 40))
    disc(px, 10, 12, 5, c)
    return px

icons = {
    "proposed": pipe_path((0, 0, 200)),
    "actual": pipe_path((200, 0, 0)),
    "plan": pipe_path((0, 150, 0)),
    "communication": obstacle((205, 102, 0)),
    "electric": obstacle((255, 48, 48)),
    "gas": obstacle((238, 201, 0)),
    "sewer": obstacle((0, 139, 69)),
    "water": obstacle((131, 111, 255)),
}
px = canvas(); rect(px, 2, 3, 17, 16, (0, 0, 0))
for y in (6, 9, 12):
    line(px, 4, y, 15, y, (0, 0, 0))
icons["text"] = px
px = canvas(); line(px, 2, 16, 8, 5, (0, 0, 0), 2); line(px, 8, 5, 17, 12, (0, 0, 0), 2)
icons["line"] = px
px = canvas(); rect(px, 1, 3, 18, 16, (0, 0, 0)); rect(px, 2, 4, 17, 15, (150, 200, 255), True)
disc(px, 13, 7, 2, (255, 220, 0)); line(px, 2, 15, 8, 9, (0, 120, 0), 2); line(px, 8, 9, 14, 15, (0, 120, 0), 2)
icons["image"] = px
px = canvas()
for i in range(W):
    y = int(round(10 + 3 * math.sin(i / 3.0)))
    line(px, i, y, i, 19, (160, 120, 70))
for x, y in ((3, 9), (9, 12), (15, 8)):
    px[y][x] = (0, 0, 0); px[y - 1][x] = (0, 0, 0)
icons["survey"] = px

out = os.path.join(os.path.dirname(__file__), "..", "share", "img")
os.makedirs(out, exist_ok=True)
for name, p in icons.items():
    bmp(os.path.join(out, name + ".bmp"), p)
