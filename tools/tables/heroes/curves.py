"""Ladders drawn through a few tuned values."""
from bisect import bisect_right


def through(points):
    """The whole-number function that meets every point of {x: y}, along straight lines between them."""
    xs = sorted(points)

    def value(x):
        at = min(max(bisect_right(xs, x), 1), len(xs) - 1)
        left, right = xs[at - 1], xs[at]
        return round(points[left] + (points[right] - points[left]) * (x - left) / (right - left))

    return value


def listed(*values, then):
    """The function that gives the values from 1 on, and goes on through the points of `then`."""
    return through({**dict(enumerate(values, 1)), **then})
