#!/usr/bin/env python3
"""Works out closed_drive_design.gbk, the saved list of the closed-drive design
that tst_EndToEnd walks through the windows, by hand from the design rules:
single-precision fields emulated with struct, arithmetic in double, values
rounded through their decimal text, halves away from zero.

    python3 closed_drive_design.py | iconv -f UTF-8 -t GBK > closed_drive_design.gbk
"""
import math
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def rounded(x, places, single=True):
    """Written with 7 (single) or 15 (double) significant digits, rounded to places, read back."""
    text = Decimal('%.*g' % (7 if single else 15, x))
    return f32(float(text.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)))


def num(x):
    """The number text of a single: 7 significant digits, no trailing zeros."""
    if x == 0:
        return '0'
    d = Decimal(repr(float(x)))
    d = d.quantize(Decimal(1).scaleb(d.adjusted() - 6), rounding=ROUND_HALF_UP)
    s = format(d, 'f')
    return s.rstrip('0').rstrip('.') if '.' in s else s


PI = 3.1415926
# Step 1: 5.5 kW, i 20, 1440 r/min, 10 years, 8 h a day.
P1, ratio, n1, years, hours = f32(5.5), f32(20), f32(1440), f32(10), f32(8)
n2 = rounded(f32(n1 / ratio), 2)
# Step 2: z1 2, default efficiencies, KA 1, Kv 1.05, Kβ 1.
z1, z2 = 2, round(2 * ratio)
e1d, e2d, e3d = f32(0.89), f32(0.99), f32(0.96)
T2 = f32((((((1e6 * 9.55) * P1) * e1d) * e2d) * e3d) * ratio / n1)
K = f32((f32(1.05) * f32(1)) * f32(1))
cycles = f32((((n2 * 60) * years) * 250) * hours)
# Step 3: [σH] 140, ZE 160, the row m 8, d1 80, q 10.
q, d1, m = f32(10), f32(80), f32(8)
v2 = rounded(((m * PI) * z2) * n2 / 60000, 2, single=False)
gamma = rounded(math.atan(f32(z1) / q) * 180 / PI, 2, single=False)
vs = rounded(v2 / math.sin(gamma * PI / 180), 2, single=False)
# Step 4: ρ′ between vs 5 (1°16′) and 8 (1°02′) at vs 6.17.
slope = f32(((f32(1) - f32(1)) + f32(16) / 60 - f32(2) / 60) / (f32(8) - f32(5)))
rho = rounded(f32((f32(16) / 60 + f32(1)) - (f32(6.17) - f32(5)) * slope), 3)
rho = f32(float(num(rho)))  # typed by hand into the ρ′ entry
gr, rr = gamma * PI / 180, rho * PI / 180
eta1 = rounded(math.tan(gr) / math.tan(gr + rr), 2, single=False)
eta = rounded(f32(f32(f32(0.99) * eta1) * f32(0.96)), 3)
# Step 5: geometry, YF between Zv 40 (1.76) and 45 (1.68), h 15.
d2 = f32(f32(z2) * m)
da1, da2 = f32((m + m) + d1), f32((m + m) + d2)
a = f32((d1 + d2) / 2)  # the mean of the two reference diameters
Zv = rounded(z2 / math.cos(gamma * PI / 180) ** 3, 2, single=False)
Ygamma = rounded(f32(1 - f32(gamma / f32(140))), 2)
YF1, YF2 = f32(1.76), f32(1.68)
YF = rounded(f32(YF1 - ((Zv - f32(40)) * (YF1 - YF2)) / (f32(45) - f32(40))), 3)
YF = f32(float(num(YF)))  # typed by hand into the YF entry
sigmaF = rounded(((((((K * 1.64) * T2) * YF) * Ygamma) / d1) / d2) / m, 2, single=False)
YN = (1e6 / cycles) ** (1 / 9)
sigmaFAllow = rounded(YN * (f32(220) * 0.08 + f32(140) * 0.25), 2, single=False)
A = rounded(0.33 * f32(a / f32(100)) ** 1.75, 2, single=False)
deltaT = rounded(f32(((((1 - eta) * 1000) * P1) / f32(15)) / A), 2)

separator = '≡' * 14
lines = [
    '≡≡≡≡≡参数列表≡≡≡≡≡', '·输入功率P1=5.5kW', '·蜗杆转速n1=1440r/min', f'·蜗轮转速n2={num(n2)}r/min',
    '·蜗杆的传动比i=20', '·预计使用寿命：10年', '·每天工作时间：8小时', '·系统工作条件：闭式传动',
    '·系统载荷性质：载荷均匀', '·蜗轮材料：CuSn10P1砂型', '·蜗杆材料：40 45 40Cr 40CrNi 42SiMn 表面淬火',
    '·蜗杆表面硬度：(45～55)HRC',
    separator, '·蜗杆头数Z1=2', f'·蜗轮头数Z2={z2}', '·估计蜗杆啮合效率η1=0.89', '·自定轴承效率η2=0.99',
    '·自定搅油效率η3=0.96', f'·工作转矩T2={num(T2)}N·mm', '·工作情况系数KA=1', '·动载荷系数Kv=1.05',
    '·齿向载荷分布系数Kβ=1', f'·载荷系数K={num(K)}',
    separator, '·蜗轮许用接触应力[σH]=140MPa', '·弹性系数ZE=160', '·蜗杆直径系数q=10', '·蜗杆分度圆直径d1=80mm',
    '·蜗杆模数m=8mm',
    separator, f'·蜗轮圆周速度V2={num(v2)}m/s', f'·蜗杆分度圆柱导程角γ={num(gamma)}°',
    f'·蜗杆的滑动速度Vs={num(vs)}m/s', '·动载荷系数Kv选取合理', '·蜗轮材料选取合理', f'·当量摩擦角ρ′={num(rho)}°',
    f'·蜗杆啮合效率η1={num(eta1)}', '·蜗杆传动轴承效率η2=0.99', '·蜗杆传动搅油效率η3=0.96',
    f'·蜗杆传动的效率η={num(eta)}',
    separator, f'·蜗轮分度圆直径d2={num(d2)}mm', f'·蜗杆顶圆直径da1={num(da1)}mm', f'·蜗轮喉圆直径da2={num(da2)}mm',
    f'·蜗杆传动的中心距a={num(a)}mm', f'·蜗轮当量齿数Zv={num(Zv)}', f'·蜗轮螺旋角系数Yγ={num(Ygamma)}',
    f'·蜗轮齿形系数YF={num(YF)}', f'·蜗轮弯曲应力σF={num(sigmaF)}MPa', f'·蜗轮许用弯曲应力[σF]={num(sigmaFAllow)}MPa',
    '·表面传热系数h=15[W/(m·m·K)]', f'·估算箱体散热面积A={num(A)}m·m', f'·润滑油的温度升高Δt={num(deltaT)}℃',
]
sys.stdout.buffer.write(''.join(line + '\r\n' for line in lines).encode('utf-8'))
