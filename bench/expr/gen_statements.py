#!/usr/bin/env python3
"""Writes a file of small statements for vexal: definitions, n: settings, small expansions,
expressions over the defined names and constants. Deterministic for a given seed.

usage: gen_statements.py [lines] [seed] > statements.txt   (default 100000 lines, seed 1)
The output is ASCII except for the full-width constant operators, written in code page 932."""
import random
import sys

lines = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
names = ['v%d' % i for i in range(40)]
plain = ['x', 'y', 'z', 't']
ops = ['\uff30', '\u03a0', '\uff23', '\uff28']  # Ｐ Π Ｃ Ｈ


def atom(with_names=True):
    k = rng.randrange(10)
    if k in (4, 5, 6) and not with_names:
        k = 0
    if k < 4:
        return rng.choice(plain) + ('^%d' % rng.randrange(1, 4) if rng.random() < 0.3 else '')
    if k < 7:
        return rng.choice(names)
    if k < 9:
        return str(rng.randrange(1, 100))
    return '%d%s%d' % (rng.randrange(1, 12), rng.choice(ops), rng.randrange(0, 6))


def term(with_names):
    t = atom(with_names)
    for _ in range(rng.randrange(3)):
        t += '*' + atom(with_names)
    return t


def expr(depth=0):
    # A definition's value (depth 1) mentions only the plain variables, so that substitution
    # passes keep values small; expressions use the defined names too.
    e = ('-' if rng.random() < 0.2 else '') + term(depth == 0)
    for _ in range(rng.randrange(1, 4)):
        e += rng.choice(['+', '-']) + term(depth == 0)
    if depth == 0 and rng.random() < 0.3:
        e = '(%s)^%d' % (e, rng.randrange(2, 4))
    return e


out = []
for i in range(lines):
    k = rng.randrange(100)
    if k < 35:
        out.append('%s = %s' % (rng.choice(names), expr(1)))
    elif k < 38:
        out.append('n:%d' % rng.randrange(3))
    elif k < 39:
        out.append('c:')
    elif k < 45:
        out.append('%d!+%d^%d' % (rng.randrange(20), rng.randrange(10), rng.randrange(12)))
    else:
        out.append(expr())
sys.stdout.buffer.write(('\n'.join(out) + '\n').encode('cp932'))
