"""Cells (x, y, w, h) that the game cuts from its sheets; the drawings place
their parts in exactly these."""

SHEETS = {
    "w1_clouds.png": [(0, 0, 200, 85), (200, 0, 155, 73), (355, 0, 125, 61), (0, 85, 480, 85), (0, 170, 480, 81)],
    "w1_trees.png": [(0, 0, 145, 244), (146, 0, 119, 207), (266, 0, 210, 237), (476, 0, 180, 208)],
    "monets.png": [(50 * i, 0, 50, 50) for i in range(5)],
    # frame 6r + c at (76c, 127r)
    "finish_flag_ani.png": [(76 * (i % 6), 127 * (i // 6), 76, 127) for i in range(12)],
    # frame 5r + k at (652 - 163k, 435 - 87r): right to left, bottom to top
    "green_sand.png": [(652 - 163 * (i % 5), 435 - 87 * (i // 5), 163, 87) for i in range(30)],
}
