"""The race track: a hilly profile of "dx,y" control points.

Every control point is a flat tangent of the smoothed road (the handles lie
level with their end points), so a segment's steepest slope is about 4/3 of
its mean slope; the limits below are on that steepest slope.
"""

import math
import os
import random

START_FLAT_END = 1500
FINISH_FLAT_FROM = 291000
LAST_X = 298000
REST_HEIGHT = 250
LOWEST = 220
HIGHEST = 2000
STEEPEST_OF_MEAN = 4.0 / 3.0
SEED = 4127


def _mean_slope(degrees):
    return math.tan(math.radians(degrees)) / STEEPEST_OF_MEAN


def _difficulty(x):
    span = FINISH_FLAT_FROM - START_FLAT_END
    return min(1.0, max(0.0, (x - START_FLAT_END) / span))


class _Profile:
    def __init__(self):
        self.points = [(0, REST_HEIGHT), (START_FLAT_END, REST_HEIGHT)]
        self.rng = random.Random(SEED)

    @property
    def x(self):
        return self.points[-1][0]

    @property
    def y(self):
        return self.points[-1][1]

    def uniform(self, low, high):
        return low + (high - low) * self.rng.random()

    def to(self, dx, y):
        self.points.append((self.x + int(round(dx)), int(round(y))))

    def climb(self, dy, up_degrees):
        """Rises by dy over the shortest width the uphill limit allows."""
        dx = abs(dy) / _mean_slope(up_degrees)
        self.to(max(90, dx), self.y + dy)

    def drop(self, dy, down_degrees):
        dx = abs(dy) / _mean_slope(down_degrees)
        self.to(max(90, dx), self.y - dy)


def _hill(p, d):
    """One hill whose top and steepness grow along the track."""
    top_reach = 60 + 340 * d
    rise = p.uniform(0.4, 1.0) * top_reach
    up = 9 + 9 * d
    p.climb(rise, p.uniform(up - 3, up))
    if p.rng.random() < 0.3 + 0.3 * d:
        p.to(p.uniform(120, 300), p.y)
    floor = max(LOWEST, p.y - rise - p.uniform(-40, 60) * (1 + d))
    p.drop(p.y - floor, p.uniform(12, 14 + 26 * d))


def _jump(p, d):
    """A ramp whose crest falls away steeply, for air time and flips."""
    ramp = p.uniform(80, 140 + 260 * d)
    p.climb(ramp, 12 + 8 * d)
    kick = p.uniform(30, 50 + 40 * d)
    p.climb(kick, 18 + 6 * d)
    fall = min(p.y - LOWEST, ramp + kick + p.uniform(0, 80))
    p.drop(fall, 30 + 12 * d)
    p.to(p.uniform(300, 600), p.y)


def _mountain(p, d):
    """A long climb to high ground, some bumps up there, a long way down."""
    height = min(p.uniform(600 + 700 * d, 700 + 1200 * d), HIGHEST - 150 - p.y)
    steps = 3 + int(3 * d)
    for _ in range(steps):
        p.climb(height / steps, p.uniform(11, 12 + 6 * d))
        p.to(p.uniform(150, 400), p.y)
    for _ in range(2 + int(3 * d)):
        bump = p.uniform(40, 120)
        p.climb(bump, 14)
        p.drop(bump, 20)
    if d > 0.2:
        # Off the top: a kick, then a long steep fall for the big air times.
        p.climb(p.uniform(40, 70), 22)
        p.drop(min(p.y - REST_HEIGHT, p.uniform(500, 600 + 600 * d)), p.uniform(42, 48))
    while p.y > REST_HEIGHT + 50:
        p.drop(min(p.y - REST_HEIGHT, p.uniform(200, 500)), p.uniform(16, 22 + 10 * d))
        if p.rng.random() < 0.5:
            p.to(p.uniform(200, 500), p.y)


def _rollers(p, d):
    """A run of small bumps, taken at speed."""
    size = p.uniform(25, 45 + 35 * d)
    for _ in range(3 + int(p.uniform(0, 4))):
        p.climb(size, 14 + 4 * d)
        p.drop(size, 14 + 4 * d)


def _flat(p, d):
    p.to(p.uniform(300, 900 - 400 * d), p.y)


def profile():
    """Control points (x, y) of the whole track, x growing, in pixels."""
    p = _Profile()
    for dx, y in ((300, 262), (300, 250), (400, 272), (400, 250)):
        p.to(dx, y)
    next_mountain = 60000
    while p.x < FINISH_FLAT_FROM - 6000:
        d = _difficulty(p.x)
        if p.x >= next_mountain:
            _mountain(p, d)
            next_mountain = p.x + p.uniform(25000, 45000)
            continue
        roll = p.rng.random()
        if roll < 0.45:
            _hill(p, d)
        elif roll < 0.45 + 0.15 + 0.15 * d:
            _jump(p, d)
        elif roll < 0.85:
            _rollers(p, d)
        else:
            _flat(p, d)
    while p.y > REST_HEIGHT:
        p.drop(min(p.y - REST_HEIGHT, 300), 16)
    if p.y < REST_HEIGHT:
        p.climb(REST_HEIGHT - p.y, 10)
    p.to(FINISH_FLAT_FROM - p.x, REST_HEIGHT)
    p.to(LAST_X - p.x, REST_HEIGHT)
    return p.points


def smoothed(points):
    """The road the game makes of the control points: Bezier segments whose
    handles lie level with their ends, about one sample per 30 px."""
    road = []
    p0 = points[0]
    for p3 in points[1:-1]:
        dx = p3[0] - p0[0]
        n = int(dx / 30) if dx >= 30 else 0
        h = dx * 0.25
        p1, p2 = (p0[0] + h, p0[1]), (p3[0] - h, p3[1])
        for k in range(n):
            t = k / n
            a, b, c, e = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t**3
            road.append(tuple(a * q0 + b * q1 + c * q2 + e * q3 for q0, q1, q2, q3 in zip(p0, p1, p2, p3)))
        p0 = p3
    return road


def text(points):
    """The track file's text: one "dx,y" entry a line, the first from x 0."""
    lines = []
    previous_x = 0
    for x, y in points:
        lines.append("%d,%d" % (x - previous_x, y))
        previous_x = x
    return "\n".join(lines) + "\n"


def generate(out_dir):
    folder = os.path.join(out_dir, "landscape")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "landscape.file"), "w", newline="\n") as f:
        f.write(text(profile()))
