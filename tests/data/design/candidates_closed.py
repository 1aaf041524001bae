#!/usr/bin/env python3
"""The candidate table of candidates_closed.design worked by hand, step by step
as the design method gives it, printed as candidates_closed.golden:
one row a line, m d1 q m3q bracketed a V2 Vs verdict, in the order of a.

    python3 tests/data/design/candidates_closed.py > tests/data/design/candidates_closed.golden
"""
import math
import struct
from decimal import Decimal, ROUND_HALF_UP

PI = 3.1415926


def f32(x):
    """A value stored as a single."""
    return struct.unpack('f', struct.pack('f', x))[0]


def round_to(x, places):
    """Written with at most `places` decimals, halves away from zero, read back as a single."""
    return f32(float(Decimal(repr(x)).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)))


def number_text(x):
    """Seven significant digits, halves away from zero, no trailing zeros."""
    d = Decimal(repr(f32(x)))
    if d == 0:
        return '0'
    exponent = d.adjusted()
    d = d.quantize(Decimal(1).scaleb(exponent - 6), ROUND_HALF_UP)
    text = format(d, 'f')
    return text.rstrip('0').rstrip('.') if '.' in text else text


# Steps 1 and 2 (the design's data).
P1, ratio, n1, years, hours = 4, 31, 2900, 10, 8
sigmaB, sigmaS, vs_allow = 250, 220, 26  # CuSn10P1 metal mould
z1, coef_z1 = 1, f32(9.42)
eta1d, eta2d, eta3d = f32(0.89), f32(0.99), f32(0.96)
K = f32(1 * 1.05 * 1)
Kv = f32(1.05)
sigmaH, ZE, h = 150, 160, 15
n2 = round_to(n1 / ratio, 2)                                    # 93.55 r/min
z2 = round(z1 * ratio)                                          # 31
T2 = f32(1e6 * 9.55 * P1 * eta1d * eta2d * eta3d * ratio / n1)  # N·mm
x = (ZE / f32(z2)) / sigmaH
m3q_min = round_to(x * x * ((K * coef_z1) * T2), 2)
cycles = f32(n2 * 60 * years * 250 * hours)

# Step 3: the rows of the worm parameter table for z1 = 1 with m³q ≥ the minimum.
ROWS = [  # m, d1, q, m³q, threads
    ('6.3', '112', '17.778', 4445, '1'), ('8', '(63)', '7.875', 4032, '124'),
    ('8', '80', '10.000', 5120, '1246'), ('8', '(100)', '12.500', 6400, '124'),
    ('8', '140', '17.500', 8960, '1'), ('10', '(71)', '7.100', 7100, '124'),
    ('10', '90', '9.000', 9000, '1246'), ('10', '(112)', '11.200', 11200, '124'),
    ('10', '160', '16.000', 16000, '1'), ('12.5', '(90)', '7.200', 14062, '124'),
    ('12.5', '112', '8.960', 17500, '124'), ('12.5', '(140)', '11.200', 21875, '124'),
    ('12.5', '200', '16.000', 31250, '1'), ('16', '(112)', '7.000', 28672, '124'),
    ('16', '140', '8.750', 35840, '124'), ('16', '(180)', '11.250', 46080, '124'),
    ('16', '250', '15.625', 64000, '1'), ('20', '(140)', '7.000', 56000, '124'),
    ('20', '160', '8.000', 64000, '124'), ('20', '(224)', '11.200', 89600, '124'),
    ('20', '315', '15.750', 126000, '1'), ('25', '(180)', '7.200', 112500, '124'),
    ('25', '200', '8.000', 125000, '124'), ('25', '(280)', '11.200', 175000, '124'),
    ('25', '400', '16.000', 250000, '1'),
]
# ρ′ of tin bronze against a worm of at least 45HRC, degrees and minutes.
RHO = [(0.25, 3, 43), (0.5, 3, 9), (1.0, 2, 35), (1.5, 2, 17), (2.0, 2, 0), (2.5, 1, 43),
       (3.0, 1, 36), (4.0, 1, 22), (5.0, 1, 16), (8.0, 1, 2), (10, 0, 55), (15, 0, 48),
       (24, 0, 45)]
YF_TABLE = [(20, 2.24), (24, 2.12), (26, 2.10), (28, 2.04), (30, 1.99), (32, 1.94), (35, 1.86),
            (37, 1.82), (40, 1.76), (45, 1.68), (50, 1.64), (60, 1.59), (80, 1.52),
            (100, 1.47), (150, 1.44), (300, 1.40)]


def around(xs, x):
    """The row with the largest abscissa not above x and the next (or, at the end, the one before)."""
    first = max(i for i, v in enumerate(xs) if v <= x)
    return (first, first + 1) if first + 1 < len(xs) else (first, first - 1)


def work(row):
    m_text, d1_text, q_text, _, _ = row
    m, q, d1 = f32(float(m_text)), f32(float(q_text)), f32(float(d1_text.strip('()')))
    # The mean of the two reference diameters, d2 = z2·m as a single.
    a = f32((d1 + f32(f32(z2) * m)) / 2)
    v2 = round_to(m * PI * z2 * n2 / 60000, 2)
    gamma = round_to(math.atan(f32(z1) / q) * 180 / PI, 2)
    vs = round_to(v2 / math.sin(gamma * PI / 180), 2)
    values = (a, v2, vs)
    # Step 4: Kv against V2, the material against Vs, ρ′ from its table.
    if not (1 <= Kv <= 1.1 if v2 <= 3 else f32(1.1) <= Kv <= f32(1.2)):
        return values, '第4步 Kv不可用'
    if not vs < vs_allow:
        return values, '第4步 蜗轮材料不可用'
    if not RHO[0][0] <= vs <= RHO[-1][0]:
        return values, '第4步 ρ′超出表的范围'
    i, j = around([r[0] for r in RHO], vs)
    (vs1, d1_, m1), (vs2, d2_, m2) = RHO[i], RHO[j]
    slope = f32((((d1_ - d2_) + m1 / 60.0) - m2 / 60.0) / (f32(vs2) - f32(vs1)))
    rho = round_to((m1 / 60.0 + d1_) - (vs - f32(vs1)) * slope, 3)
    eta1 = round_to(math.tan(gamma * PI / 180) / math.tan(gamma * PI / 180 + rho * PI / 180), 2)
    eta = round_to(f32(f32(f32(0.99) * eta1) * f32(0.96)), 3)
    Zv = round_to(z2 / math.cos(gamma * PI / 180) ** 3, 2)
    Ygamma = round_to(f32(1 - gamma / 140), 2)
    # Step 5: YF from its table, σF against [σF], then the oil temperature.
    if not 20 <= Zv <= 300:
        return values, '第5步 YF超出表的范围'
    i, j = around([r[0] for r in YF_TABLE], Zv)
    (z_1, y_1), (z_2, y_2) = YF_TABLE[i], YF_TABLE[j]
    YF = round_to(f32(y_1) - (Zv - z_1) * (f32(y_1) - f32(y_2)) / (z_2 - z_1), 3)
    d2 = f32(z2 * m)
    sigmaF = round_to(K * 1.64 * T2 * YF * Ygamma / d1 / d2 / m, 2)
    YN = (1e6 / max(cycles, 1e6)) ** (1 / 9)
    allowable = round_to(YN * (sigmaB * 0.08 + sigmaS * 0.25), 2)
    if sigmaF > allowable:
        return values, '第5步 弯曲强度不合格'
    A = round_to(0.33 * (a / 100) ** 1.75, 2)
    dt = round_to(f32((1 - eta) * 1000 * P1 / h / A), 2)
    return values, '完成' if dt <= 70 else '第5步 温升不合格'


rows = [r for r in ROWS if str(z1) in r[4] and r[3] >= m3q_min]
worked = [(work(r), r) for r in rows]
worked.sort(key=lambda w: w[0][0][0])  # by a; the sort is stable: equal a in table order
print(f'# m3qMin {number_text(m3q_min)}')
for (values, verdict), (m, d1, q, m3q, _) in worked:
    bracketed = 1 if d1.startswith('(') else 0
    print(m, d1.strip('()'), q, m3q, bracketed, *(number_text(v) for v in values), verdict)
