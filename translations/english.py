"""English of the marked texts, written into wormdrive_en.ts.

Run after `cmake --build build/dev --target update_translations` has added
new texts: python3 translations/english.py. A text with no English here stays
unfinished, which the translation test reports.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ENGLISH = {
    # the part drawings, file errors, look-up notes, the model module
    "标记": "Mark",
    "处数": "Qty",
    "分区": "Zone",
    "更改文件号": "Change No.",
    "签名": "Sign",
    "年、月、日": "Date",
    "设计": "Design",
    "标准化": "Std.",
    "审核": "Checked",
    "工艺": "Process",
    "批准": "Appr.",
    "阶段标记": "Stage",
    "重量": "Mass",
    "比例": "Scale",
    "共 %1 张": "Sheets %1",
    "第 %1 张": "Sheet %1",
    "蜗杆传动设计": "Worm drive design",
    "砂型铸造": "Sand casting",
    "金属型铸造": "Chill casting",
    "离心铸造": "Centrifugal casting",
    "模数": "Module",
    "齿数": "Teeth",
    "齿形角": "Profile angle",
    "齿顶高系数": "Addendum coef.",
    "变位系数": "Profile shift",
    "导程角": "Lead angle",
    "螺旋方向": "Hand",
    "右旋": "Right",
    "精度等级": "Accuracy grade",
    "配对蜗杆": "Mating worm",
    "配对蜗轮": "Mating wheel",
    "图号": "Drawing No.",
    "头数%1": "Threads %1",
    "齿数%1": "Teeth %1",
    "中心距": "Centre distance",
    "蜗杆类型": "Worm type",
    "头数": "Threads",
    "轴向齿距": "Axial pitch",
    "导程": "Lead",
    "法向齿厚": "Normal thickness",
    "轴向齿形 %1": "Axial tooth profile %1",
    "技术要求": "Technical requirements",
    "、": ", ",
    "调质处理": "Quenched and tempered",
    "1. 材料%1。": "1. Material: %1.",
    "1. 材料%1，%2。": "1. Material: %1. %2.",
    "1. 材料%1（选用其一）。": "1. Material: one of %1.",
    "1. 材料%1（选用其一），%2。": "1. Material: one of %1. %2.",
    "2. 未注圆角R2～R3。": "2. Fillets not shown: R2 to R3.",
    "3. 精度等级%1级（GB/T 10089）。": "3. Accuracy grade %1 (GB/T 10089).",
    "4. 轮齿不得有砂眼、气孔、裂纹等铸造缺陷。":
        "4. No sand holes, blowholes, cracks or other casting defects in the teeth.",
    "2. 齿面硬度%1。": "2. Flank hardness %1.",
    "3. 未注倒角C1。": "3. Chamfers not shown: C1.",
    "4. 精度等级%1级（GB/T 10089）。": "4. Accuracy grade %1 (GB/T 10089).",
    "蜗杆传动零件图": "Worm drive part drawings",
    "锡青铜，蜗杆齿面硬度≥45HRC": "Tin bronze, worm flanks ≥45HRC",
    "锡青铜，蜗杆齿面硬度<45HRC": "Tin bronze, worm flanks <45HRC",
    "无锡青铜，蜗杆齿面硬度≥45HRC": "Tin-free bronze, worm flanks ≥45HRC",
    "无锡青铜，蜗杆齿面硬度<45HRC": "Tin-free bronze, worm flanks <45HRC",
    "灰铸铁，蜗杆齿面硬度≥45HRC": "Grey cast iron, worm flanks ≥45HRC",
    "灰铸铁，蜗杆齿面硬度<45HRC": "Grey cast iron, worm flanks <45HRC",
    "钢": "Steel",
    "铸钢": "Cast steel",
    "球墨铸铁": "SG iron",
    "铸锡青铜": "Cast tin bronze",
    "尼龙": "Nylon",
    "%1: 无法读取：%2": "%1: cannot be read: %2",
    "%1: 文件过大，不是设计文件": "%1: the file is too large for a design file",
    "找不到该文件。": "No such file.",
    "文件名太长。": "The file name is too long.",
    "符号链接的层数过多。": "Too many levels of symbolic links.",
    "没有读取该文件的权限。": "No permission to read the file.",
    "路径中有一部分不是文件夹。": "A part of the path is not a folder.",
    "这是一个文件夹。": "This is a folder.",
    "%1（%2）": "%1 (%2)",
    "这是一个文件夹": "this is a folder",
    "这不是普通文件（管道、设备等）": "this is not a regular file (a pipe, a device ...)",
    "文件含有空字符（NUL），不是设计文本": "The file holds a NUL character: it is no design text",
    "文件不是UTF-8文本": "The file is not UTF-8 text",
    "行“%1”没有“=”，应写作“键 = 值”": "The line \"%1\" has no \"=\": write \"key = value\"",
    "文件中没有任何“键 = 值”行": "The file has no \"key = value\" line",
    "键“%1”：未知的键": "Key \"%1\": unknown key",
    "键“%1”：重复的键，第%2行已经给出": "Key \"%1\": repeated, already given in line %2",
    "键“%1”：值“auto”只能用于%2，该输入框须输入数字":
        "Key \"%1\": the value \"auto\" is only for %2; this entry takes a number",
    "键“%1”：值“%2”不能输入该输入框：只能由数字和至多一个小数点组成":
        "Key \"%1\": the value \"%2\" cannot be typed into this entry: digits and at most "
        "one decimal point only",
    "键“%1”：值“%2”超过该输入框的最大长度%3个字符":
        "Key \"%1\": the value \"%2\" is longer than the entry's %3 characters",
    "键“%1”：值“%2”不是该列表的选项，应为选项文字或其位置%3～%4":
        "Key \"%1\": the value \"%2\" is no item of this list: give an item's text or its "
        "position %3～%4",
    "键“%1”：值“%2”不是yes或no": "Key \"%1\": the value \"%2\" is not yes or no",
    "键“%1”：“%2”重复": "Key \"%1\": \"%2\" repeated",
    "键“%1”：“%2”不是可查表取值的输入框（%3）":
        "Key \"%1\": \"%2\" is no entry that a table look-up fills (%3)",
    "缺少键“%1”（第%2步需要）": "The key \"%1\" is missing (needed in step %2)",
    "键“%1”：m为auto时，m3q、q、d1取自蜗杆基本参数表的同一行，须为auto或不给出":
        "Key \"%1\": with m = auto, m3q, q and d1 come from the same row of the worm "
        "parameter table: give auto or leave the key out",
    "键“%1”：值“auto”只能与m = auto一起给出：m3q、q、d1、m取自蜗杆基本参数表的同一行":
        "Key \"%1\": \"auto\" only goes with m = auto: m3q, q, d1 and m come from the same "
        "row of the worm parameter table",
    "无法生成三维模型：%1": "The 3D model cannot be built: %1",
    "蜗轮齿面截面曲线不相容": "the sections of the wheel's flank do not match",
    "蜗轮齿面插值失败": "the wheel's flank could not be interpolated",
    "%1得到 %2 个实体，应为 1 个": "%1 gave %2 solids instead of 1",
    "%1的布尔运算失败": "the boolean operation of %1 failed",
    "蜗杆螺旋面扫掠失败": "the sweep of the worm's helicoid failed",
    "蜗杆螺纹": "the worm thread",
    "蜗杆螺纹长度": "the worm thread's length",
    "无法写出 STEP 数据": "the STEP data cannot be written",
    "蜗轮端面轮廓不封闭": "the outline of the wheel's face is not closed",
    "蜗轮轮坯尺寸不相容": "the sizes of the wheel blank do not fit together",
    "蜗轮键槽": "the wheel's keyway",
    "蜗轮喉圆与齿宽不相容": "the wheel's throat and face width do not fit together",
    "蜗轮轮齿面未能缝合成一个封闭壳": "the wheel's tooth faces could not be sewn into one closed shell",
    "蜗轮实体方向无法确定": "the orientation of the wheel solid cannot be determined",
    "蜗轮齿槽曲线插值失败": "the curves of the wheel's tooth space could not be interpolated",
    "蜗轮齿廓截面不连续": "the sections of the wheel's tooth profile are not continuous",
    # the windows' titles, frames, labels and buttons
    "圆柱蜗杆传动设计计算": "Cylindrical Worm Gear Drive Design",
    "请输入已知参数": "Known data",
    "输入功率P1(kW)": "Input power P1 (kW)",
    "蜗杆的传动比i": "Ratio i",
    "蜗杆转速n1(r/min)": "Worm speed n1 (r/min)",
    "预计使用寿命(年)": "Service life (years)",
    "蜗轮转速n2(r/min)": "Wheel speed n2 (r/min)",
    "每天工作时间(h)": "Hours per day (h)",
    "系统工作条件": "Working condition",
    "系统载荷性质": "Load character",
    "请从下表选择蜗轮及蜗杆材料": "Choose the wheel and worm materials from the table",
    "结束": "End",
    "显示参数": "Show",
    "下一步": "Next",
    "保存设计": "Save",
    "打开设计": "Open",
    "把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算":
        "Saves the data entered and the choices made in every step as a design file, "
        "to be opened again later or run by the batch tool",
    "打开设计文件，按文件中的数据从第1步起逐步输入和计算":
        "Opens a design file and enters and computes its data step by step from step 1",
    "计算蜗杆头数z1 蜗轮头数z2": "Worm threads z1, wheel teeth z2",
    "由传动比i确定蜗杆头数Z1=              则蜗轮头数Z2=":
        "From ratio i, threads Z1=              wheel teeth Z2=",
    "计算蜗轮工作转矩T2": "Wheel torque T2",
    "估计蜗杆啮合效率η1=": "Mesh efficiency η1≈",
    "自定轴承效率η2=": "Bearing eff. η2=",
    "自定搅油效率η3=": "Churning eff. η3=",
    "工作转矩T2": "Torque T2",
    "计算载荷系数K": "Load factor K",
    "从下表选取工况系数KA=": "Application factor KA=",
    "动载荷系数Kv=": "Dynamic factor Kv=",
    "齿向载荷分布系数Kβ=": "Load distribution factor Kβ=",
    "载荷系数K": "Load factor K",
    "计算蜗轮齿面接触疲劳强度": "Contact fatigue strength of the wheel",
    "从下表选取弹性系数ZE=": "Elasticity factor ZE=",
    "则m3q应≥": "so m3q ≥",
    "由极小值从下表选取m3q=": "From the table, m3q=",
    "则蜗杆直径系数q=": "Diameter factor q=",
    "蜗杆分度圆直径d1(mm)=": "Worm ref. diameter d1 (mm)=",
    "蜗杆模数m(mm)=": "Module m (mm)=",
    "查表": "Look up",
    "从弹性系数ZE表查取（钢制蜗杆配所选蜗轮材料）":
        "From the table of the elasticity factor ZE (steel worm with the chosen wheel material)",
    "按蜗轮材料取[σH]许用范围的保守值（锡青铜取第2步所给区间的下限）":
        "The safe end of the allowed [σH] for the wheel material (tin bronze: the lower bound "
        "given in step 2)",
    "列出蜗杆基本参数表中满足m³q要求的各行，逐行算到第5步，比较后选用":
        "Lists the rows of the worm parameter table that meet the m³q required, each worked "
        "to step 5, to compare and choose",
    "候选方案": "Candidates",
    "计算蜗杆传动效率η": "Efficiency η of the drive",
    "插入法": "Interpolate",
    "传动效率η": "Efficiency η",
    "搅油效率η3=": "Churning eff. η3=",
    "轴承效率η2=": "Bearing eff. η2=",
    "则啮合效率η1=": "Mesh efficiency η1=",
    "由Vs从下表选取当量摩擦角ρ′=": "Equiv. friction angle ρ′ from Vs=",
    "从当量摩擦角ρ′表按Vs插值查取":
        "Interpolated in the table of the equivalent friction angle ρ′ at Vs",
    "检验Kv及蜗轮材料的选取是否合理": "Check the choice of Kv and of the wheel material",
    "检验材料": "Material",
    "检验Kv": "Check Kv",
    "打印参数": "Print",
    "保存参数": "Save list",
    "计算蜗杆传动主要几何尺寸": "Main dimensions of the drive",
    "验算弯曲疲劳强度σF": "Bending fatigue strength σF",
    "从下表选取齿形系数YF=          则蜗轮弯曲应力σF=":
        "Tooth form factor YF=          bending stress σF=",
    "中间值计算可用插入法": "Values between rows: interpolate",
    "蜗轮的许用弯曲应力[σF]=": "Allowable bending stress [σF]=",
    "计算[σF]": "Compute [σF]",
    "从蜗轮齿形系数YF表按Zv插值查取":
        "Interpolated in the table of the tooth form factor YF at Zv",
    "热平衡计算": "Thermal balance",
    "表面传热系数h一般取(12～18)": "Heat transfer coefficient h: usually 12～18",
    "当箱体通风良好时取大值": "the larger for a well ventilated housing",
    "计算Δt": "Compute Δt",
    "润滑油的温度升高Δt=": "Oil temperature rise Δt=",
    "计算说明书": "Sheet",
    "将设计的计算过程、受力分析与校核写成计算说明书（HTML、ODT或PDF）":
        "Writes the calculation, the forces and the checks as a calculation sheet "
        "(HTML, ODT or PDF)",
    "零件图": "Drawings",
    "绘制蜗轮与蜗杆的零件图（A3，DXF、PDF或SVG）":
        "Draws the part drawings of wheel and worm (A3, DXF, PDF or SVG)",
    # the interpolation dialogs
    "插入法计算中间值": "Interpolation",
    "Vs的上限值": "Upper Vs",
    "Vs的下限值": "Lower Vs",
    "ρ′的上限值": "Upper ρ′",
    "ρ′的下限值": "Lower ρ′",
    "度": "deg",
    "分": "min",
    "计算的Vs值": "Vs for ρ′",
    "计算的ρ′值": "ρ′ at Vs",
    "清除": "Clear",
    "计算": "Compute",
    "关闭": "Close",
    "Zv的上限值": "Upper Zv",
    "Zv的下限值": "Lower Zv",
    "YF的上限值": "Upper YF",
    "YF的下限值": "Lower YF",
    "计算的Zv值": "Zv for YF",
    "计算的YF值": "YF at Zv",
    # messages of the windows and the application
    "无效的参数！": "Invalid value!",
    "蜗杆分度圆直径d1、蜗轮分度圆直径d2或模数m为0，无法计算蜗轮弯曲应力σF！":
        "The worm reference diameter d1, the wheel reference diameter d2 or the module m is 0: "
        "the bending stress σF of the wheel cannot be computed!",
    "蜗轮弯曲应力σF": "bending stress σF of the wheel",
    "蜗轮实际弯曲应力σF=%1MPa大于许用弯曲应力[σF]=%2MPa，\r\n验算不合格！请重新选择蜗轮材料。":
        "The bending stress of the wheel σF=%1MPa exceeds the allowable bending stress "
        "[σF]=%2MPa:\r\nthe check fails! Please choose another wheel material.",
    "蜗轮实际弯曲应力σF=%1MPa小于许用弯曲应力[σF]=%2MPa，验算合格。":
        "The bending stress of the wheel σF=%1MPa is below the allowable bending stress "
        "[σF]=%2MPa: the check passes.",
    "蜗轮许用接触应力[σH]取值不在规定范围内！":
        "The allowable contact stress [σH] of the wheel is outside its range!",
    "蜗轮齿数Z2为0，无法计算m³q！请返回第2步选取蜗杆头数Z1。":
        "The number of wheel teeth Z2 is 0: m³q cannot be computed! Please go back to step 2 "
        "and choose the worm threads Z1.",
    "蜗轮许用接触应力[σH]": "allowable contact stress [σH]",
    "m³q": "m³q",
    "请输入%1。": "Please enter the %1.",
    "蜗杆直径系数q": "diameter factor q",
    "蜗杆分度圆直径d1": "worm reference diameter d1",
    "蜗杆模数m": "module m",
    "导程角γ": "lead angle γ",
    "导程角γ为0，无法计算滑动速度Vs！请返回第2步选取蜗杆头数Z1。":
        "The lead angle γ is 0: the sliding speed Vs cannot be computed! Please go back to "
        "step 2 and choose the worm threads Z1.",
    "蜗轮圆周速度V2和滑动速度Vs": "wheel speed V2 and sliding speed Vs",
    "蜗轮圆周速度V2=": "Pitch speed V2=",
    "蜗杆分度圆柱导程角γ=": "Lead angle γ=",
    "蜗杆的滑动速度Vs=": "Sliding speed Vs=",
    "由于V2 ≤ 3m/s，选取Kv=%1可用。": "As V2 ≤ 3m/s, Kv=%1 is suitable.",
    "由于V2 > 3m/s，选取Kv=%1可用。": "As V2 > 3m/s, Kv=%1 is suitable.",
    "由于V2 ≤ 3m/s，选取Kv=%1不可用！\r\n请重新选取动载荷系数Kv。":
        "As V2 ≤ 3m/s, Kv=%1 is not suitable!\r\nPlease choose the dynamic factor Kv again.",
    "由于V2 > 3m/s，选取Kv=%1不可用！\r\n请重新选取载荷系数Kv。":
        "As V2 > 3m/s, Kv=%1 is not suitable!\r\nPlease choose the load factor Kv again.",
    "由于Vs < %1m/s，蜗轮材料选择%2可用。":
        "As Vs < %1m/s, the wheel material %2 is suitable.",
    "由于Vs > %1m/s，蜗轮材料选择%2不可用！\r\n请重新选取蜗轮材料。":
        "As Vs > %1m/s, the wheel material %2 is not suitable!\r\nPlease choose the wheel "
        "material again.",
    "实际传动效率η=%1与初定效率η=%2是否接近？\r\n如果不够接近，请重新估取η1、η2、η3。":
        "Is the actual efficiency η=%1 close to the estimated efficiency η=%2?\r\nIf not, "
        "please estimate η1, η2, η3 again.",
    "蜗杆传动的主要几何尺寸": "main dimensions of the drive",
    "蜗杆分度圆直径d1=": "Ref. dia. d1=",
    "蜗轮分度圆直径d2=": "Ref. dia. d2=",
    "蜗杆顶圆直径da1=": "Tip dia. da1=",
    "蜗轮喉圆直径da2=": "Throat dia. da2=",
    "蜗杆传动的中心距a=": "Centre distance a=",
    "蜗轮当量齿数Zv=": "Virt. teeth Zv=",
    "蜗轮螺旋角系数Yγ=": "Helix factor Yγ=",
    "两行的%1值相同，无法插值！请输入两个不同的%1值。":
        "Both rows have the same %1: no interpolation is possible! Please enter two different "
        "values of %1.",
    "中间值": "value between the rows",
    "传动比i不能为0，无法计算蜗轮转速n2！请输入传动比i。":
        "The ratio i must not be 0: the wheel speed n2 cannot be computed! Please enter the "
        "ratio i.",
    "对不起，本软件暂不考虑此种情况。\r\n您将在本软件以后的版本中使用这项功能。":
        "Sorry, this program does not yet handle this case.\r\nA later version will offer it.",
    "蜗轮转速n2": "wheel speed n2",
    "输入功率P1": "input power P1",
    "蜗杆转速n1": "worm speed n1",
    "预计使用寿命": "service life",
    "每天工作时间": "hours per day",
    "计算结果超出数值范围，无法计算%1！请检查输入的参数。":
        "The result is out of range: the %1 cannot be computed! Please check the values "
        "entered.",
    "%1为0，无法计算%2！": "The %1 is 0: the %2 cannot be computed!",
    "估算箱体散热面积A": "estimated housing area A",
    "估算箱体散热面积A=": "Housing area A=",
    "润滑油的温升Δt": "oil temperature rise Δt",
    "表面传热系数h": "heat transfer coefficient h",
    "润滑油的温升Δt=%1℃小于55～70℃，蜗杆传动工作正常。":
        "The oil temperature rise Δt=%1℃ is below 55～70℃: the drive runs normally.",
    "润滑油的温升Δt=%1℃大于55～70℃，蜗杆传动工作不正常！\r\n请重新选取表面传热系数h。":
        "The oil temperature rise Δt=%1℃ is above 55～70℃: the drive does not run normally!"
        "\r\nPlease choose the heat transfer coefficient h again.",
    "润滑油的温升Δt=%1℃在55～70℃之间，是否符合设计要求？\r\n如果不符合，请重新选取表面传热系数h。":
        "The oil temperature rise Δt=%1℃ lies within 55～70℃: does it meet the design "
        "requirements?\r\nIf not, please choose the heat transfer coefficient h again.",
    "建议采取如下措施提高散热能力：\r\n\r\n＞在箱体外表面加散热片以增加散热面积。\r\n"
    "＞在蜗杆轴端安装风扇，加风扇后h=18～35，\r\n  蜗杆转速高时取大值，反之取小值。\r\n"
    "＞在油池内安装蛇形水管。\r\n＞采用压力喷油循环润滑。":
        "To dissipate more heat:\r\n\r\n> add cooling fins to the outside of the housing;\r\n"
        "> fit a fan on the worm shaft end; with a fan h=18～35,\r\n  the larger for a fast "
        "worm, else the smaller;\r\n> lay a cooling water coil in the oil sump;\r\n"
        "> use forced circulation lubrication by oil jets.",
    "蜗轮齿数Z2=Z1×i超过32767，超出允许范围！请减小蜗杆头数Z1。":
        "The number of wheel teeth Z2=Z1×i exceeds 32767, out of range! Please choose fewer "
        "worm threads Z1.",
    "载荷稳定时，应取Kβ=1。": "For a steady load take Kβ=1.",
    "载荷变化时，取Kβ=1.1～1.3，刚度大的蜗杆取小值反之取大值。":
        "For a varying load take Kβ=1.1～1.3, the smaller for a stiff worm.",
    "应力循环次数N为0，无法计算蜗轮许用接触应力[σH]的范围！\r\n请检查蜗轮转速n2、预计使用寿命和每天工作时间。":
        "The number of stress cycles N is 0: the range of the allowable contact stress [σH] "
        "cannot be computed!\r\nPlease check the wheel speed n2, the service life and the "
        "hours per day.",
    "蜗轮许用接触应力[σH]应该在区间(%1～%2)MPa选取": "Allowable [σH]: choose within (%1～%2)MPa",
    "蜗轮许用接触应力[σH]应该大于或等于%1MPa": "Allowable [σH]: at least %1MPa",
    "蜗轮许用接触应力[σH]应该大于等或于%1MPa": "Allowable [σH]: at least %1MPa",
    "圆周力Ft1": "tangential force Ft1",
    "蜗轮分度圆直径d2": "wheel reference diameter d2",
    "圆周力Ft2": "tangential force Ft2",
    "蜗杆传动的受力": "forces of the drive",
    "蜗杆转矩T1": "worm torque T1",
    "蜗杆传动的转矩": "torques of the drive",
    "蜗杆齿根圆直径df1=%1mm不大于0，无法校核蜗杆刚度！":
        "The worm root diameter df1=%1mm is not above 0: the worm stiffness cannot be checked!",
    "蜗杆挠度y": "worm deflection y",
    # the parameter list
    "≡≡≡≡≡参数列表≡≡≡≡≡": "≡≡≡≡≡Parameter list≡≡≡≡≡",
    "输入功率P1=": "Input power P1=",
    "蜗杆转速n1=": "Worm speed n1=",
    "蜗轮转速n2=": "Wheel speed n2=",
    "蜗杆的传动比i=": "Ratio i=",
    "预计使用寿命：": "Service life: ",
    "年": " years",
    "每天工作时间：": "Hours per day: ",
    "小时": " h",
    "系统工作条件：": "Drive type: ",
    "系统载荷性质：": "Load type: ",
    "蜗轮材料：": "Wheel material: ",
    "蜗杆材料：": "Worm material: ",
    "蜗杆表面硬度：": "Worm surface hardness: ",
    "蜗杆头数Z1=": "Worm threads Z1=",
    "蜗轮头数Z2=": "Wheel teeth Z2=",
    "估计蜗杆啮合效率η1=": "Mesh efficiency η1≈",
    "自定轴承效率η2=": "Bearing eff. η2=",
    "自定搅油效率η3=": "Churning eff. η3=",
    "工作转矩T2=": "Torque T2=",
    "工作情况系数KA=": "Application factor KA=",
    "载荷系数K=": "Load factor K=",
    "蜗轮许用接触应力[σH]=": "Allowable contact stress [σH]=",
    "弹性系数ZE=": "Elasticity factor ZE=",
    "蜗杆直径系数q=": "Diameter factor q=",
    "蜗杆模数m=": "Module m=",
    "动载荷系数Kv选取合理": "Dynamic factor Kv suitable",
    "蜗轮材料选取合理": "Wheel material suitable",
    "当量摩擦角ρ′=": "Equivalent friction angle ρ′=",
    "蜗杆啮合效率η1=": "Mesh efficiency η1=",
    "蜗杆传动轴承效率η2=": "Bearing efficiency η2=",
    "蜗杆传动搅油效率η3=": "Churning efficiency η3=",
    "蜗杆传动的效率η=": "Drive efficiency η=",
    "蜗轮齿形系数YF=": "Tooth form factor YF=",
    "蜗轮弯曲应力σF=": "Wheel bending stress σF=",
    "蜗轮许用弯曲应力[σF]=": "Allowable bending stress [σF]=",
    "表面传热系数h=": "Heat transfer coefficient h=",
    # the application, the outputs and the batch tool
    "未知的选项“%1%2”；用法见 --help（%3）\n": "Unknown option \"%1%2\"; see --help (%3)\n",
    "未知的语言“%1”：应为zh或en\n": "Unknown language \"%1\": use zh or en\n",
    "未知的语言“%1”：应为zh或en": "Unknown language \"%1\": use zh or en",
    "一次只能打开一个设计文件，命令行给出了%1个：\r\n%2":
        "Only one design file can be opened at a time; the command line names %1:\r\n%2",
    "程序正在运行，不能重复加载！": "The program is already running!",
    "无法建立防止重复加载的锁文件，程序仍将启动。\r\n":
        "The lock file against a second start cannot be made; the program starts anyway.\r\n",
    "无法保存文件：\r\n": "The file cannot be saved:\r\n",
    "%1: 无法开始打印。": "%1: printing cannot start.",
    "第%1步 %2: %3": "Step %1 %2: %3",
    "无法写入标准输出：%1": "Standard output cannot be written: %1",
    "未知的输出格式“%1”：应为text、gbk、json、sheet-html、sheet-odt、sheet-pdf、drawing-dxf、drawing-pdf、drawing-svg或model-step":
        "Unknown output format \"%1\": use text, gbk, json, sheet-html, sheet-odt, sheet-pdf, "
        "drawing-dxf, drawing-pdf, drawing-svg or model-step",
    "--part只用于零件图格式（drawing-dxf、drawing-pdf、drawing-svg）和model-step":
        "--part only goes with the drawing formats (drawing-dxf, drawing-pdf, drawing-svg) "
        "and model-step",
    "未知的零件“%1”：应为wheel或worm": "Unknown part \"%1\": use wheel or worm",
    "候选方案表只能以text或json格式输出": "The candidate table comes only as text or json",
    "应给出一个设计文件（- 表示标准输入）；用法见 --help":
        "Give one design file (- for standard input); see --help",
    "-: 无法读取：标准输入已关闭": "-: cannot be read: standard input is closed",
    "-: 无法读取：%1": "-: cannot be read: %1",
    "设计未完成，无法生成三维模型。": "The design is not complete: no solid model can be made.",
    "设计未完成，无法绘制零件图。": "The design is not complete: no drawing can be made.",
    "无法生成零件图。": "The drawings cannot be made.",
    # the choices of step 1
    "常用蜗轮材料": "Wheel material",
    "CuSn10P1砂型": "CuSn10P1 sand cast",
    "CuSn10P1金属型": "CuSn10P1 chill cast",
    "CuSn5Pb5Zn5砂型": "CuSn5Pb5Zn5 sand cast",
    "CuSn5Pb5Zn5金属型": "CuSn5Pb5Zn5 chill cast",
    "CuSn5Pb5Zn5离心型": "CuSn5Pb5Zn5 centrifugal",
    "CuAl10Fe3Mn2砂型": "CuAl10Fe3Mn2 sand cast",
    "CuAl10Fe3Mn2金属型": "CuAl10Fe3Mn2 chill cast",
    "CuAl10Fe3Mn2离心型": "CuAl10Fe3Mn2 centrifugal",
    "HT200砂型": "HT200 sand cast",
    "HT150砂型": "HT150 sand cast",
    "主要蜗杆材料及工艺要求": "Worm material and treatment",
    "40 45 40Cr 40CrNi 42SiMn 表面淬火": "40 45 40Cr 40CrNi 42SiMn hardened",
    "20Cr 20CrMnTi 12CrNi3A表面渗碳淬火": "20Cr 20CrMnTi 12CrNi3A carburized",
    "45 调质处理": "45 quenched and tempered",
    "开式传动": "Open",
    "闭式传动": "Closed",
    "载荷均匀": "Uniform load",
    "中等冲击": "Moderate shocks",
    "严重冲击": "Heavy shocks",
    # the save and open dialogs, and the messages around files
    "蜗杆传动设计计算说明书.html": "Worm drive calculation sheet.html",
    "计算说明书 (*.html)": "Calculation sheet (*.html)",
    "OpenDocument 文本 (*.odt)": "OpenDocument text (*.odt)",
    "PDF 文件 (*.pdf)": "PDF file (*.pdf)",
    "保存计算说明书": "Save the calculation sheet",
    "%1：无法生成计算说明书。": "%1: the calculation sheet cannot be made.",
    "设计文件 (*.design)": "Design files (*.design)",
    "圆柱蜗杆传动设计.design": "Worm drive.design",
    "无法保存设计文件：\r\n": "The design file cannot be saved:\r\n",
    "无法打开设计文件：\r\n": "The design file cannot be opened:\r\n",
    "%1 第%2行 %3：": "%1 line %2 %3: ",
    "圆柱蜗杆传动设计计算参数表.Txt": "Worm drive parameter list.Txt",
    "无法打印参数表：\r\n": "The parameter list cannot be printed:\r\n",
    "%1: 无法生成打印文件。": "%1: the print file cannot be made.",
    "蜗杆传动零件图.dxf": "Worm drive drawings.dxf",
    "DXF 图形 (*.dxf)": "DXF drawing (*.dxf)",
    "SVG 图形 (*.svg)": "SVG drawing (*.svg)",
    "保存零件图": "Save the part drawings",
    "%1：无法生成零件图。": "%1: the part drawings cannot be made.",
    "文件“%1”已经存在。\r\n要替换它吗？": "The file \"%1\" already exists.\r\nReplace it?",
    "没有写入权限或该位置不可用": "no permission to write, or the place is not available",
    "无法创建文件": "the file cannot be created",
    "当前设计尚未保存，是否放弃并打开新的设计？":
        "The current design is not saved. Drop it and open another design?",
    "当前设计尚未保存，是否保存后再退出？": "The current design is not saved. Save it before ending?",
    # the reference pictures
    "I 和 Z<sub>1</sub> 的荐用值": "Recommended i and Z<sub>1</sub>",
    "一般机床进给调速系统、工业用一般调速器及动力传动装置":
        "Feeds, reducers, power drives",
    "严重冲击": "Heavy shocks",
    "中等冲击": "Moderate shocks",
    "低速、不重要的传动或手动机构": "Slow or minor drives, hand gear",
    "动力机": "Driving machine",
    "单缸内燃机": "Single-cylinder engine",
    "双击本图表可完成图表KA与图表Kv之间的切换": "Double-click to switch between the KA and Kv tables",
    "圆周速度较小、每天工作时间较短的传动": "Slow drives, short daily use",
    "圆柱蜗杆传动的当量摩擦角ρ′": "Equivalent friction angle ρ′",
    "均匀": "Uniform",
    "多缸内燃机": "Multi-cylinder engine",
    "屈服点 σ<sub>s</sub>": "Yield σ<sub>s</sub>",
    "工作情况系数K<sub>A</sub>": "Application factor K<sub>A</sub>",
    "工作机": "Driven machine",
    "常用蜗轮材料的强度极限": "Strength of common wheel materials",
    "应用": "Use",
    "弹性系数 Z<sub>E</sub>": "Elasticity factor Z<sub>E</sub>",
    "当蜗轮圆周速度V2≤3m/s时，Kv=1～1.1；当V2≥3m/s时，Kv=1.1～1.2":
        "For a wheel speed V2≤3m/s Kv=1～1.1; for V2≥3m/s Kv=1.1～1.2",
    "当量摩擦角 ρ′": "Equivalent friction angle ρ′",
    "抗弯强度 σ<sub>bb</sub>": "Bending σ<sub>bb</sub>",
    "抗拉强度 σ<sub>b</sub>": "Tensile σ<sub>b</sub>",
    "无锡青铜": "Al bronze",
    "材料强度极限": "Strength",
    "模数\nm/mm": "Mod.\nm/mm",
    "注：1. 中间值可用插入法求得。": "Notes: 1. Interpolate between the rows.",
    "2. 硬度≥45HRC的蜗杆其ρ′值系指齿面Ra(0.2～0.8μm)，经磨合并有充分润滑的情况。":
        "2. ρ′ for worms ≥45HRC: flanks Ra(0.2～0.8μm), run in and well lubricated.",
    "注：小值用于每日偶而工作，大值用于长期连续工作。":
        "Note: lower values for occasional, higher for continuous work.",
    "注：带括号的蜗杆直径尽可能不用。": "Note: avoid the worm diameters in brackets.",
    "滑动速度 v<sub>s</sub>/(m·s<sup>-1</sup>)": "v<sub>s</sub>/(m·s<sup>-1</sup>)",
    "灰铸铁": "Grey iron",
    "热处理": "Treatment",
    "电动机、汽轮机": "Electric motor, turbine",
    "直径\n系数\nq": "Dia.\nfactor\nq",
    "砂型": "sand",
    "硬度": "Hardness",
    "离心铸": "centr.",
    "蜗杆\n直径\nd<sub>1</sub>/mm": "Worm\ndia.\nd<sub>1</sub>/mm",
    "蜗杆传动的应用": "Uses of worm drives",
    "蜗杆基本参数（轴交角90°）": "Basic worm parameters (shaft angle 90°)",
    "蜗杆头数\nz<sub>1</sub>": "Threads\nz<sub>1</sub>",
    "蜗杆材料": "Worm material",
    "蜗杆材料及工艺要求": "Worm materials and treatment",
    "蜗杆齿面硬度": "Worm hardness",
    "蜗轮圆周\n速度V<sub>2</sub>": "Wheel\nspeed V<sub>2</sub>",
    "蜗轮齿圈材料": "Wheel rim",
    "蜗轮齿形系数 <i>Y</i><sub>F</sub>": "Tooth form factor <i>Y</i><sub>F</sub> of the wheel",
    "表面淬火": "Hardened",
    "表面渗碳淬火": "Case hardened",
    "表面粗糙度/μm": "Roughness/μm",
    "调质": "Quench & temper",
    "轮1材料": "Gear 1",
    "轮2材料": "Gear 2",
    "适用滑动速度\nv<sub>s</sub>/(m·s<sup>-1</sup>)": "Sliding speed\nv<sub>s</sub>/(m·s<sup>-1</sup>)",
    "金属型": "chill",
    "锡青铜": "Tin bronze",
    "齿轮机床分度副读数装置的精密传动、电动机调速传动等":
        "Indexing drives, motor speed control",
    "齿轮机床或高精度机床的进给系统、工业用高速或重载调速器、一般读数装置":
        "Precise feeds, fast or heavy reducers",
    # the table look-ups
    "未选择蜗轮材料，无法从弹性系数ZE表查取ZE。":
        "No wheel material is chosen: ZE cannot be looked up in the table of the elasticity "
        "factor ZE.",
    "未选择蜗轮材料，无法确定蜗轮许用接触应力[σH]。":
        "No wheel material is chosen: the allowable contact stress [σH] cannot be set.",
    "蜗杆头数Z1=%1不在蜗杆基本参数表中，无法查取蜗杆参数，请先确定蜗杆头数Z1。":
        "Worm threads Z1=%1 are not in the table of basic worm parameters: the worm parameters "
        "cannot be looked up. Please choose the worm threads Z1 first.",
    "要求的m³q≥%1超出蜗杆基本参数表的范围（Z1=%2时m³q至多为%3），请自行选取蜗杆参数。":
        "The m³q≥%1 required is beyond the table of basic worm parameters (for Z1=%2 m³q is at "
        "most %3): please choose the worm parameters yourself.",
    "未选择蜗轮材料，无法从当量摩擦角ρ′表查取ρ′。":
        "No wheel material is chosen: ρ′ cannot be looked up in the table of the equivalent "
        "friction angle.",
    "未选择蜗杆材料，无法从当量摩擦角ρ′表查取ρ′。":
        "No worm material is chosen: ρ′ cannot be looked up in the table of the equivalent "
        "friction angle.",
    "当量摩擦角ρ′表中没有无锡青铜蜗轮配硬度<45HRC蜗杆的数值，请自行选取ρ′。":
        "The table of the equivalent friction angle has no value for a tin-free bronze wheel "
        "with a worm below 45HRC: please choose ρ′ yourself.",
    "滑动速度Vs=%1m/s超出当量摩擦角ρ′表的范围（%2～%3m/s），请自行选取ρ′。":
        "The sliding speed Vs=%1m/s is beyond the table of the equivalent friction angle "
        "(%2～%3m/s): please choose ρ′ yourself.",
    "蜗轮当量齿数Zv=%1超出齿形系数YF表的范围（%2～%3），请自行选取YF。":
        "The virtual number of teeth Zv=%1 is beyond the table of the tooth form factor "
        "(%2～%3): please choose YF yourself.",
    # where a design run stops without a window's message
    "未输入齿向载荷分布系数Kβ，无法计算载荷系数K。":
        "No load distribution factor Kβ is entered: the load factor K cannot be computed.",
    "齿向载荷分布系数Kβ为0，无法计算载荷系数K。":
        "The load distribution factor Kβ is 0: the load factor K cannot be computed.",
    "载荷系数K超出数值范围，无法计算。": "The load factor K is out of range: it cannot be computed.",
    "未输入蜗轮许用接触应力[σH]，弹性系数ZE无法输入。":
        "No allowable contact stress [σH] is entered: the elasticity factor ZE cannot be entered.",
    "未输入弹性系数ZE，无法计算m³q，其后的输入框无法输入。":
        "No elasticity factor ZE is entered: m³q cannot be computed and the entries after it "
        "cannot be entered.",
    "当量摩擦角ρ′须大于0且不大于10°，无法计算蜗杆啮合效率η1。":
        "The equivalent friction angle ρ′ must be above 0 and at most 10°: the mesh efficiency "
        "η1 cannot be computed.",
    "齿形系数YF须大于0且不大于3，无法计算蜗轮弯曲应力σF。":
        "The tooth form factor YF must be above 0 and at most 3: the bending stress σF cannot "
        "be computed.",
    "表面传热系数h为0，无法计算润滑油的温升Δt。":
        "The heat transfer coefficient h is 0: the oil temperature rise Δt cannot be computed.",
    # the candidate table: the dialog, its columns, the rows' verdicts, the batch text
    "选用": "Choose",
    "把所选方案的m³q、q、d1、m填入第3步的输入框":
        "Types the chosen row's m³q, q, d1 and m into the entries of step 3",
    "黄底粗体的行：m取auto时按表注选取的行（m³q最小，d1不带括号的优先）。":
        "Bold on yellow: the row chosen by the table's note when m is auto (least m³q, "
        "d1 without brackets first).",
    "打开时选中此行；单击列标题可按该列排序":
        "Selected on opening; click a column heading to sort by that column",
    "要求m³q≥%1，蜗杆基本参数表中没有满足的行：":
        "Required m³q≥%1: no row of the worm parameter table meets it:",
    "要求m³q≥%1，蜗杆基本参数表中满足的行共%2行（按%3%4排列）：":
        "Required m³q≥%1: %2 rows of the worm parameter table meet it (by %3, %4):",
    "从小到大": "smallest first",
    "从大到小": "largest first",
    "带括号的蜗杆直径尽可能不用。": "Avoid a bracketed worm diameter where possible.",
    "第%1步 %2：": "Step %1 %2:",
    "模数m": "module m",
    "直径系数q": "diameter factor q",
    "中心距a": "centre distance a",
    "蜗轮圆周速度V2": "wheel pitch line speed V2",
    "滑动速度Vs": "sliding speed Vs",
    "弯曲应力σF": "bending stress σF",
    "许用弯曲应力[σF]": "allowable bending stress [σF]",
    "温升Δt": "temperature rise Δt",
    "结论": "Outcome",
    "蜗杆模数": "Module of the worm",
    "蜗杆分度圆直径，带括号的尽可能不用": "Worm reference diameter; avoid a bracketed one",
    "蜗杆直径系数": "Worm diameter factor",
    "蜗杆基本参数表中的m³q": "m³q from the worm parameter table",
    "蜗杆传动的中心距": "Centre distance of the drive",
    "蜗轮圆周速度": "Pitch line speed of the wheel",
    "蜗杆的滑动速度": "Sliding speed of the worm",
    "传动效率": "Efficiency of the drive",
    "蜗轮实际弯曲应力": "Bending stress of the wheel",
    "蜗轮许用弯曲应力": "Allowable bending stress of the wheel",
    "润滑油的温升（闭式传动）": "Oil temperature rise (closed drive)",
    "完成，或停在第几步及原因": "Complete, or the step stopped in and why",
    "要求m³q≥%1，满足的蜗杆参数共%2行（按中心距a排列，单位mm、m/s、MPa、℃）\n":
        "Required m³q≥%1: %2 rows of worm parameters meet it (by centre distance a; "
        "mm, m/s, MPa, ℃)\n",
    "各行的ρ′、YF由表中查取；实际效率与初定效率是否接近、温升是否符合要求均按“是”计算。":
        "Each row's ρ′ and YF are looked up in the tables; whether the efficiency is close "
        "to the estimate and whether the temperature rise is acceptable are answered "
        "\"yes\". ",
    "温升按第5步输入的表面传热系数h=%1计算。":
        "The temperature rise uses the heat transfer coefficient h=%1 entered in step 5. ",
    "第5步尚未输入表面传热系数h，温升按h=%1估算。":
        "No heat transfer coefficient h is entered in step 5 yet: the temperature rise "
        "is estimated with h=%1. ",
    "灰色的行在所示步骤停止，鼠标停在行上可见原因。":
        "Grey rows stop in the step shown; rest the mouse on a row to see why.",
    "弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。":
        "The elasticity factor ZE is 0, so the required m³q is 0 too: no candidates "
        "can be listed.",
    "Kv不可用": "Kv not usable",
    "蜗轮材料不可用": "wheel material not usable",
    "ρ′超出表的范围": "ρ′ beyond its table",
    "效率与初定值不接近": "efficiency far from estimate",
    "YF超出表的范围": "YF beyond its table",
    "弯曲强度不合格": "bending check fails",
    "未给出表面传热系数h": "no heat transfer coefficient h",
    "数值超出范围": "value out of range",
    "ρ′表中无此材料组合": "materials not in the ρ′ table",
    "温升不合格": "temperature rise too high",
    "温升无法计算": "temperature rise not computable",
    "完成": "Complete",
    "设计缺少数据": "design lacks data",
    "第%1步 %2": "Step %1 %2",
    "键“%1”：候选方案逐行填入m3q、q、d1、m并查表取rho、YF，该键须省略或写auto":
        "Key \"%1\": the candidate rows fill in m3q, q, d1 and m and look up rho and YF "
        "themselves: leave the key out or write auto",
    "m=%1、d1=%2的方案将中途停止（%3）。\r\n仍然选用吗？":
        "The row m=%1, d1=%2 will stop on the way (%3).\r\nChoose it all the same?",
    "m=%1、d1=%2的方案将在第%3步停止（%4）。\r\n仍然选用吗？":
        "The row m=%1, d1=%2 will stop in step %3 (%4).\r\nChoose it all the same?",
    # the solid model: the button, its progress, the file, the module
    "三维模型": "3D model",
    "生成蜗杆与蜗轮啮合的三维实体模型（STEP），并给出各零件的体积与质量":
        "Builds a solid model of the worm meshing with the wheel (STEP) and gives each "
        "part's volume and mass",
    "正在生成三维模型…": "Building the 3D model…",
    "取消": "Cancel",
    "正在取消…": "Cancelling…",
    "%1：体积 %2 mm³，质量 %3 kg": "%1: volume %2 mm³, mass %3 kg",
    "蜗杆": "Worm",
    "蜗轮": "Wheel",
    "蜗杆传动三维模型.step": "worm_drive_model.step",
    "STEP 文件 (*.step *.stp)": "STEP files (*.step *.stp)",
    "保存三维模型": "Save 3D model",
    "无法生成三维模型：\r\n": "The 3D model cannot be built:\r\n",
    "模块没有给出模型。": "The module gave no model.",
    "三维模型已保存：%1": "3D model saved: %1",
    "生成三维模型时出错。": "An error occurred while building the 3D model.",
    "无法生成三维模型。": "The 3D model cannot be built.",
    "用时：蜗杆 %1 s，蜗轮 %2 s，STEP %3 s": "Time: worm %1 s, wheel %2 s, STEP %3 s",
    "无法载入打印模块：%1": "The print module cannot be loaded: %1",
    "无法载入计算说明书模块：%1": "The module of the sheet and the drawings cannot be loaded: %1",
    "无法载入三维模型模块 wormdrive-model：%1":
        "The 3D model module wormdrive-model cannot be loaded: %1",
    "未安装三维模型模块（软件包 wormdrive-model），无法生成三维模型。":
        "The 3D model module (package wormdrive-model) is not installed: no 3D model "
        "can be built.",
    # the calculation sheet
    "zh-CN": "en-GB",
    "yyyy年M月d日": "d MMMM yyyy",
    "（%1）": " (%1)",
    "日期：%1": "Date: %1",
    "设计任务与原始数据": "Design Task and Input Data",
    "设计计算": "Design Calculation",
    "计算与说明": "Calculation and notes",
    "结果": "Result",
    "主要几何尺寸": "Main Dimensions",
    "名称": "Name",
    "代号": "Symbol",
    "计算公式": "Formula",
    "数值": "Value",
    "曲线图": "Plots",
    "表%1": "Table%1",
    "图%1": "Figure%1",
    "蜗杆传动设计计算说明书": "Worm Gear Drive Design Calculation Sheet",
    "铸铝青铜": "Cast aluminium bronze",
    "传动比i": "Ratio i",
    "工作条件": "Working condition",
    "载荷性质": "Load character",
    "蜗轮材料": "Wheel material",
    "%1，%2": "%1, %2",
    "%1年": "%1 years",
    "%1小时": "%1 h",
    "设计者选取": "chosen by the designer",
    "已知条件": "given",
    "一、已知条件与材料选择": "1. Known data and choice of materials",
    "由蜗轮材料%1查得": "from the wheel material %1",
    "蜗杆表面硬度": "Worm surface hardness",
    "由蜗杆材料查得": "from the worm material",
    "蜗轮材料抗拉强度σb": "Tensile strength σb of the wheel material",
    "蜗轮材料屈服点σs": "Yield point σs of the wheel material",
    "蜗轮材料抗弯强度σbb": "Bending strength σbb of the wheel material",
    "许用滑动速度[Vs]": "Allowable sliding speed [Vs]",
    "二、蜗杆头数、工作转矩与载荷系数": "2. Worm threads, torque and load factor",
    "蜗杆头数Z1": "Number of worm threads Z1",
    "设计者按传动比选取": "chosen by the designer for the ratio",
    "蜗轮头数Z2": "Number of wheel teeth Z2",
    "估计蜗杆啮合效率η1": "Estimated mesh efficiency η1",
    "设计者估取": "estimated by the designer",
    "自定轴承效率η2": "Assumed bearing efficiency η2",
    "自定搅油效率η3": "Assumed churning efficiency η3",
    "工作情况系数KA": "Application factor KA",
    "设计者查工作情况系数表选取": "chosen by the designer from the table of application factors",
    "动载荷系数Kv": "Dynamic factor Kv",
    "齿向载荷分布系数Kβ": "Load distribution factor Kβ",
    "应力循环次数N": "Number of stress cycles N",
    "60 × n2 × 年数 × 250 × 每天小时数": "60 × n2 × years × 250 × hours per day",
    "超过25×10⁷时取25×10⁷": "25×10⁷ when above 25×10⁷",
    "许用接触应力范围": "Range of the allowable contact stress",
    "三、按齿面接触疲劳强度设计": "3. Design for surface contact fatigue strength",
    "设计者查蜗杆基本参数表选取": "chosen by the designer from the table of worm parameters",
    "m=%1mm、q=%2、d1=%3mm 查蜗杆基本参数表（Z1=%4，m³q=%5≥%6mm³）":
        "m=%1mm, q=%2, d1=%3mm from the table of worm parameters (Z1=%4, m³q=%5≥%6mm³)",
    "[σH]=%1MPa 取许用接触应力范围(%2～%3)MPa的下限":
        "[σH]=%1MPa, the lower end of the allowable range (%2～%3)MPa",
    "[σH]=%1MPa 取许用接触应力的下限": "[σH]=%1MPa, the lower limit of the allowable contact stress",
    "弹性系数ZE": "Elasticity factor ZE",
    "ZE=%1 查弹性系数表（钢—%2）": "ZE=%1 from the table of elasticity factors (steel – %2)",
    "所需m³q": "Required m³q",
    "四、速度、效率与校核": "4. Speeds, efficiency and checks",
    "蜗杆分度圆柱导程角γ": "Lead angle γ at the reference cylinder",
    "蜗杆的滑动速度Vs": "Sliding speed Vs",
    "当量摩擦角ρ′": "Equivalent friction angle ρ′",
    "ρ′=%1° 由Vs=%2m/s查当量摩擦角表插值":
        "ρ′=%1° interpolated in the table of equivalent friction angles at Vs=%2m/s",
    "蜗杆啮合效率η1": "Mesh efficiency η1",
    "蜗杆传动轴承效率η2": "Bearing efficiency η2",
    "取定值": "fixed value",
    "蜗杆传动搅油效率η3": "Churning efficiency η3",
    "蜗杆传动的效率η": "Efficiency η of the drive",
    "五、主要几何尺寸、弯曲强度与热平衡": "5. Main dimensions, bending strength and heat balance",
    "蜗杆顶圆直径da1": "Worm tip diameter da1",
    "蜗轮喉圆直径da2": "Wheel throat diameter da2",
    "蜗杆传动的中心距a": "Centre distance a",
    "蜗轮当量齿数Zv": "Virtual number of teeth Zv",
    "蜗轮螺旋角系数Yγ": "Lead angle factor Yγ",
    "蜗轮齿形系数YF": "Tooth form factor YF",
    "YF=%1 由Zv=%2查齿形系数表插值": "YF=%1 interpolated in the table of tooth form factors at Zv=%2",
    "蜗轮许用弯曲应力[σF]": "Allowable bending stress [σF] of the wheel",
    "N不足10⁶时取10⁶": "10⁶ when N is below 10⁶",
    "设计者选取（一般取12～18，通风良好时取大值）":
        "chosen by the designer (usually 12～18, the larger with good ventilation)",
    "润滑油的温度升高Δt": "Oil temperature rise Δt",
    "[σH]=%1MPa在区间(%2～%3)MPa内，取值合理。": "[σH]=%1MPa lies within (%2～%3)MPa: a sound choice.",
    "[σH]=%1MPa不小于100MPa，取值合理。": "[σH]=%1MPa is not below 100MPa: a sound choice.",
    "[σH]=%1MPa不小于140MPa，取值合理。": "[σH]=%1MPa is not below 140MPa: a sound choice.",
    "润滑油的温升Δt=%1℃在55～70℃之间，设计者确认符合设计要求。":
        "The oil temperature rise Δt=%1℃ is within 55～70℃: the designer confirmed that it meets "
        "the requirements.",
    "蜗杆导程角γ=%1°≤当量摩擦角ρ′=%2°，蜗杆传动具有自锁性。":
        "The lead angle γ=%1° ≤ the equivalent friction angle ρ′=%2°: the drive is self-locking.",
    "蜗杆导程角γ=%1°＞当量摩擦角ρ′=%2°，蜗杆传动不具有自锁性。":
        "The lead angle γ=%1° > the equivalent friction angle ρ′=%2°: the drive is not "
        "self-locking.",
    "%1，向下取整": "%1, rounded down",
    "%1，向上取整": "%1, rounded up",
    "%1（经验值）": "%1 (empirical)",
    "模数": "Module",
    "蜗杆头数": "Number of worm threads",
    "蜗轮齿数": "Number of wheel teeth",
    "轴向齿形角": "Axial pressure angle",
    "阿基米德蜗杆（ZA），右旋": "Archimedean worm (ZA), right hand",
    "轴向齿距": "Axial pitch",
    "导程": "Lead",
    "蜗杆分度圆柱导程角": "Lead angle at the reference cylinder",
    "%1（%2°）": "%1 (%2°)",
    "齿顶高": "Addendum",
    "齿根高": "Dedendum",
    "全齿高": "Whole depth",
    "顶隙": "Bottom clearance",
    "蜗杆分度圆直径": "Worm reference diameter",
    "蜗杆齿顶圆直径": "Worm tip diameter",
    "蜗杆齿根圆直径": "Worm root diameter",
    "蜗杆轴向齿厚": "Worm axial tooth thickness",
    "蜗杆法向齿厚": "Worm normal tooth thickness",
    "法向模数": "Normal module",
    "法向齿形角": "Normal pressure angle",
    "蜗轮分度圆直径": "Wheel reference diameter",
    "蜗轮喉圆直径": "Wheel throat diameter",
    "蜗轮齿根圆直径": "Wheel root diameter",
    "中心距": "Centre distance",
    "蜗轮咽喉母圆半径": "Wheel throat form radius",
    "蜗轮外圆直径": "Wheel outside diameter",
    "蜗轮齿宽": "Wheel face width",
    "蜗轮齿宽角": "Wheel face width angle",
    "蜗杆螺纹部分长度": "Length of the worm thread",
    "精度等级": "Accuracy grade",
    "%1级（GB/T 10089）": "grade %1 (GB/T 10089)",
    "按蜗轮圆周速度v2=%1m/s选取：v2≤3m/s 8级，≤7.5m/s 7级，否则6级":
        "by the wheel pitch line speed v2=%1m/s: grade 8 for v2≤3m/s, 7 for ≤7.5m/s, else 6",
    "蜗轮轴孔直径": "Wheel bore diameter",
    "%1（45钢，一个键槽），取%2mm的整倍数": "%1 (steel 45, one keyway), a multiple of %2mm",
    "蜗轮键槽（普通平键）": "Wheel keyway (parallel key)",
    "%1×%2mm，毂槽深t2=%3mm": "%1×%2mm, hub keyway depth t2=%3mm",
    "按轴孔直径d查GB/T 1095": "from GB/T 1095 for the bore diameter d",
    "轴孔直径超出GB/T 1095表的范围": "bore diameter beyond the table of GB/T 1095",
    "蜗杆轴伸直径": "Worm shaft extension diameter",
    "%1，取%2mm的整倍数": "%1, a multiple of %2mm",
    "轮毂直径": "Hub diameter",
    "轮毂长度": "Hub length",
    "%1 × d，且不小于b2（经验值）": "%1 × d, not less than b2 (empirical)",
    "腹板厚度": "Web thickness",
    "轮缘厚度（齿根以下）": "Rim thickness (below the root)",
    "%1m，且不小于%2mm（经验值）": "%1m, not less than %2mm (empirical)",
    "蜗杆轴肩直径": "Worm shaft shoulder diameter",
    "螺纹端至轴承中点": "Thread end to bearing centre",
    "支承跨距%1d2的一半减去b1的一半（经验值）": "half the bearing span %1d2 less half b1 (empirical)",
    "蜗杆轴端长度（螺纹部分以外每端）": "Worm shaft end length (each end beyond the thread)",
    "六、受力分析": "6. Forces",
    "蜗轮转矩T2": "Wheel torque T2",
    "蜗杆圆周力Ft1（=蜗轮轴向力Fa2）": "Worm tangential force Ft1 (= wheel axial force Fa2)",
    "蜗轮圆周力Ft2（=蜗杆轴向力Fa1）": "Wheel tangential force Ft2 (= worm axial force Fa1)",
    "径向力Fr1=Fr2": "Radial force Fr1=Fr2",
    "压力角α=20°": "pressure angle α=20°",
    "蜗杆轴向力Fa1": "Worm axial force Fa1",
    "蜗轮轴向力Fa2": "Wheel axial force Fa2",
    "蜗轮径向力Fr2": "Wheel radial force Fr2",
    "七、自锁性": "7. Self-locking",
    "八、蜗杆刚度校核": "8. Stiffness of the worm",
    "蜗杆齿根圆直径df1": "Worm root diameter df1",
    "蜗杆支承跨距L": "Worm bearing span L",
    "按经验估取": "estimated from experience",
    "蜗杆危险截面惯性矩I": "Second moment of area I of the worm's critical section",
    "蜗杆最大挠度y": "Maximum deflection y of the worm",
    "许用挠度[y]": "Allowable deflection [y]",
    "蜗杆最大挠度y=%1mm≤许用挠度[y]=%2mm，蜗杆刚度足够。":
        "The maximum deflection of the worm y=%1mm ≤ the allowable deflection [y]=%2mm: the worm "
        "is stiff enough.",
    "蜗杆最大挠度y=%1mm＞许用挠度[y]=%2mm，蜗杆刚度不足！请加大蜗杆直径或减小支承跨距。":
        "The maximum deflection of the worm y=%1mm > the allowable deflection [y]=%2mm: the worm "
        "is not stiff enough! Enlarge the worm diameter or shorten the bearing span.",
    "图1 啮合效率η1与导程角γ的关系（ρ′=%1°）":
        "Figure 1 Mesh efficiency η1 against the lead angle γ (ρ′=%1°)",
    "导程角γ/(°)": "Lead angle γ/(°)",
    "啮合效率η1": "Mesh efficiency η1",
    "图2 当量摩擦角ρ′与滑动速度Vs的关系（%1）":
        "Figure 2 Equivalent friction angle ρ′ against the sliding speed Vs (%1)",
    "滑动速度Vs/(m·s⁻¹)": "Sliding speed Vs/(m·s⁻¹)",
    "当量摩擦角ρ′/(°)": "Equivalent friction angle ρ′/(°)",
}

# Where a text reads differently in one context: the core names quantities
# inside its messages, where the windows label them.
IN_CONTEXT = {
    # the ZE table's material columns, in two lines of their narrow heads
    ("ElasticCoefficientColumn", "铸钢"): "Cast\nsteel",
    ("ElasticCoefficientColumn", "灰铸铁"): "Grey\niron",
    ("ElasticCoefficientColumn", "锡青铜"): "Tin\nbronze",
    ("ElasticCoefficientColumn", "铸锡青铜"): "Cast tin\nbronze",
    ("ElasticCoefficientColumn", "铸铝青铜"): "Cast Al\nbronze",
    ("core", "工作转矩T2"): "torque T2",
    ("core", "载荷均匀"): "Uniform",
    ("core", "中等冲击"): "Moderate",
    ("core", "严重冲击"): "Heavy",
    # the windows' labels and buttons, short enough for their places
    ("FormWoGanMain", "输入功率P1(kW)"): "Power P1 (kW)",
    ("FormWoGanMain", "蜗杆转速n1(r/min)"): "Worm n1 (r/min)",
    ("FormWoGanMain", "预计使用寿命(年)"): "Life (years)",
    ("FormWoGanMain", "蜗轮转速n2(r/min)"): "Wheel n2 (r/min)",
    ("FormWoGanMain", "每天工作时间(h)"): "Hours a day (h)",
    ("FormWoGanMain", "系统工作条件"): "Drive type",
    ("FormWoGanMain", "系统载荷性质"): "Load type",
    ("FormZK", "由传动比i确定蜗杆头数Z1=              则蜗轮头数Z2="):
        "For ratio i, threads Z1=              so teeth Z2=",
    ("FormZK", "估计蜗杆啮合效率η1="): "Est. mesh eff. η1=",
    ("FormZK", "自定轴承效率η2="): "Bearings η2=",
    ("FormZK", "自定搅油效率η3="): "Churning η3=",
    ("FormZK", "从下表选取工况系数KA="): "Appl. factor KA=",
    ("FormZK", "动载荷系数Kv="): "Dynamic Kv=",
    ("FormZK", "齿向载荷分布系数Kβ="): "Load distr. Kβ=",
    ("FormZK", "载荷系数K"): "Compute K",
    ("Formm3q", "查表"): "Table",
    ("Formv", "查表"): "Table",
    ("FormSigmaF", "查表"): "Table",
    ("Formv", "插入法"): "Interp.",
    ("FormSigmaF", "插入法"): "Interp.",
    ("Formv", "传动效率η"): "Compute η",
    ("FormSigmaF", "从下表选取齿形系数YF=          则蜗轮弯曲应力σF="):
        "Tooth form factor YF=          stress σF=",
    ("FormSigmaF", "蜗轮的许用弯曲应力[σF]="): "Allowable [σF]=",
    ("FormSigmaF", "表面传热系数h一般取(12～18)"): "Heat transfer h: 12～18",
    ("FormSigmaF", "润滑油的温度升高Δt="): "Oil temp. rise Δt=",
    ("FormSigmaF", "计算[σF]"): "Calc [σF]",
    ("FormSigmaF", "计算Δt"): "Calc Δt",
    ("FormCha", "度"): "°",
    ("Formv", "则啮合效率η1="): "Mesh η1=",
    ("Formv", "轴承效率η2="): "Bearings η2=",
    ("Formv", "搅油效率η3="): "Churning η3=",
    ("Formv", "由Vs从下表选取当量摩擦角ρ′="): "Friction angle ρ′=",
    ("Formm3q", "蜗杆分度圆直径d1(mm)="): "Ref. dia. d1 (mm)=",
    ("Formm3q", "则蜗杆直径系数q="): "Dia. factor q=",
    ("Formm3q", "由极小值从下表选取m3q="): "From table m3q=",
    ("Formm3q", "从下表选取弹性系数ZE="): "Elasticity ZE=",
    ("FormCha", "分"): "′",
    ("DesignKeeper", "保存设计"): "Save design",
    ("DesignKeeper", "打开设计"): "Open design",
    ("CandidateModel", "传动效率η"): "efficiency η",
    ("CandidateModel", "蜗杆分度圆直径d1"): "worm reference diameter d1",
    ("CandidateDialog", "关闭"): "Close",
}

# Texts of Qt's own classes that the sources quote: Qt translates them itself.
SKIP_CONTEXTS = {"QSaveFile"}


def full_text(element):
    """The text of a source or translation, its <byte value="xd"/> as CR."""
    text = element.text or ""
    for child in element:
        if child.tag == "byte" and child.get("value") == "xd":
            text += "\r"
        text += child.tail or ""
    return text


def set_text(element, text):
    for child in list(element):
        element.remove(child)
    parts = text.split("\r")
    element.text = parts[0]
    for part in parts[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = part


def given_twice():
    """Texts given two different Englishes: the later would win unseen."""
    import ast
    twice = []
    for node in ast.walk(ast.parse(Path(__file__).read_text(encoding="utf-8"))):
        if isinstance(node, ast.Dict) and all(k is not None for k in node.keys):
            given = {}
            for key, value in zip(node.keys, node.values):
                key, value = ast.literal_eval(key), ast.literal_eval(value)
                if given.setdefault(key, value) != value:
                    twice.append(repr(key))
    return twice


def main():
    twice = given_twice()
    for text in twice:
        print("two Englishes for:", text, file=sys.stderr)
    if twice:
        return 1
    path = Path(__file__).with_name("wormdrive_en.ts")
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot():
        name = context.findtext("name")
        for message in context.findall("message"):
            source = full_text(message.find("source"))
            translation = message.find("translation")
            if name in SKIP_CONTEXTS:
                context.remove(message)
                continue
            english = IN_CONTEXT.get((name, source), ENGLISH.get(source))
            if english is None:
                missing.append(f"{name}: {source!r}")
                continue
            set_text(translation, english)
            translation.attrib.pop("type", None)
    for context in list(tree.getroot()):
        if not context.findall("message"):
            tree.getroot().remove(context)
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    for text in missing:
        print("no English:", text, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
