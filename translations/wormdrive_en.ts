<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CalculationSheet</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>设计任务与原始数据</source>
        <translation>Design Task and Input Data</translation>
    </message>
    <message>
        <source>设计计算</source>
        <translation>Design Calculation</translation>
    </message>
    <message>
        <source>计算与说明</source>
        <translation>Calculation and notes</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>主要几何尺寸</source>
        <translation>Main Dimensions</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>代号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>计算公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>表%1</source>
        <translation>Table%1</translation>
    </message>
    <message>
        <source>图%1</source>
        <translation>Figure%1</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <comment>the language of the sheet, as a BCP 47 tag</comment>
        <translation>en-GB</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <comment>the format of the sheet's date</comment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>CalculationSheetOutput</name>
    <message>
        <source>蜗杆传动设计计算说明书.html</source>
        <translation>Worm drive calculation sheet.html</translation>
    </message>
    <message>
        <source>计算说明书 (*.html)</source>
        <translation>Calculation sheet (*.html)</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (*.odt)</source>
        <translation>OpenDocument text (*.odt)</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>保存计算说明书</source>
        <translation>Save the calculation sheet</translation>
    </message>
    <message>
        <source>%1：无法生成计算说明书。</source>
        <translation>%1: the calculation sheet cannot be made.</translation>
    </message>
    <message>
        <source>无法保存文件：<byte value="xd" />
</source>
        <translation>The file cannot be saved:<byte value="xd" />
</translation>
    </message>
</context>
<context>
    <name>CandidateDialog</name>
    <message>
        <source>选用</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>候选方案</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <source>把所选方案的m³q、q、d1、m填入第3步的输入框</source>
        <translation>Types the chosen row's m³q, q, d1 and m into the entries of step 3</translation>
    </message>
    <message>
        <source>黄底粗体的行：m取auto时按表注选取的行（m³q最小，d1不带括号的优先）。</source>
        <translation>Bold on yellow: the row chosen by the table's note when m is auto (least m³q, d1 without brackets first).</translation>
    </message>
    <message>
        <source>打开时选中此行；单击列标题可按该列排序</source>
        <translation>Selected on opening; click a column heading to sort by that column</translation>
    </message>
    <message>
        <source>要求m³q≥%1，蜗杆基本参数表中没有满足的行：</source>
        <translation>Required m³q≥%1: no row of the worm parameter table meets it:</translation>
    </message>
    <message>
        <source>要求m³q≥%1，蜗杆基本参数表中满足的行共%2行（按%3%4排列）：</source>
        <translation>Required m³q≥%1: %2 rows of the worm parameter table meet it (by %3, %4):</translation>
    </message>
    <message>
        <source>从小到大</source>
        <translation>smallest first</translation>
    </message>
    <message>
        <source>从大到小</source>
        <translation>largest first</translation>
    </message>
</context>
<context>
    <name>CandidateModel</name>
    <message>
        <source>带括号的蜗杆直径尽可能不用。</source>
        <translation>Avoid a bracketed worm diameter where possible.</translation>
    </message>
    <message>
        <source>第%1步 %2：</source>
        <translation>Step %1 %2:</translation>
    </message>
    <message>
        <source>模数m</source>
        <translation>module m</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径d1</source>
        <translation>worm reference diameter d1</translation>
    </message>
    <message>
        <source>直径系数q</source>
        <translation>diameter factor q</translation>
    </message>
    <message>
        <source>中心距a</source>
        <translation>centre distance a</translation>
    </message>
    <message>
        <source>蜗轮圆周速度V2</source>
        <translation>wheel pitch line speed V2</translation>
    </message>
    <message>
        <source>滑动速度Vs</source>
        <translation>sliding speed Vs</translation>
    </message>
    <message>
        <source>传动效率η</source>
        <translation>efficiency η</translation>
    </message>
    <message>
        <source>弯曲应力σF</source>
        <translation>bending stress σF</translation>
    </message>
    <message>
        <source>许用弯曲应力[σF]</source>
        <translation>allowable bending stress [σF]</translation>
    </message>
    <message>
        <source>温升Δt</source>
        <translation>temperature rise Δt</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>蜗杆模数</source>
        <translation>Module of the worm</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径，带括号的尽可能不用</source>
        <translation>Worm reference diameter; avoid a bracketed one</translation>
    </message>
    <message>
        <source>蜗杆直径系数</source>
        <translation>Worm diameter factor</translation>
    </message>
    <message>
        <source>蜗杆基本参数表中的m³q</source>
        <translation>m³q from the worm parameter table</translation>
    </message>
    <message>
        <source>蜗杆传动的中心距</source>
        <translation>Centre distance of the drive</translation>
    </message>
    <message>
        <source>蜗轮圆周速度</source>
        <translation>Pitch line speed of the wheel</translation>
    </message>
    <message>
        <source>蜗杆的滑动速度</source>
        <translation>Sliding speed of the worm</translation>
    </message>
    <message>
        <source>传动效率</source>
        <translation>Efficiency of the drive</translation>
    </message>
    <message>
        <source>蜗轮实际弯曲应力</source>
        <translation>Bending stress of the wheel</translation>
    </message>
    <message>
        <source>蜗轮许用弯曲应力</source>
        <translation>Allowable bending stress of the wheel</translation>
    </message>
    <message>
        <source>润滑油的温升（闭式传动）</source>
        <translation>Oil temperature rise (closed drive)</translation>
    </message>
    <message>
        <source>完成，或停在第几步及原因</source>
        <translation>Complete, or the step stopped in and why</translation>
    </message>
</context>
<context>
    <name>CandidateOutput</name>
    <message>
        <source>结论</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>要求m³q≥%1，满足的蜗杆参数共%2行（按中心距a排列，单位mm、m/s、MPa、℃）
</source>
        <translation>Required m³q≥%1: %2 rows of worm parameters meet it (by centre distance a; mm, m/s, MPa, ℃)
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>未知的选项“%1%2”；用法见 --help（%3）
</source>
        <translation>Unknown option "%1%2"; see --help (%3)
</translation>
    </message>
    <message>
        <source>未知的语言“%1”：应为zh或en
</source>
        <translation>Unknown language "%1": use zh or en
</translation>
    </message>
</context>
<context>
    <name>DesignFileRead</name>
    <message>
        <source>%1: 无法读取：%2</source>
        <translation>%1: cannot be read: %2</translation>
    </message>
    <message>
        <source>%1: 文件过大，不是设计文件</source>
        <translation>%1: the file is too large for a design file</translation>
    </message>
    <message>
        <source>找不到该文件。</source>
        <translation>No such file.</translation>
    </message>
    <message>
        <source>文件名太长。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>符号链接的层数过多。</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>没有读取该文件的权限。</source>
        <translation>No permission to read the file.</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>这是一个文件夹。</source>
        <translation>This is a folder.</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>这不是普通文件（管道、设备等）</source>
        <translation>this is not a regular file (a pipe, a device ...)</translation>
    </message>
</context>
<context>
    <name>DesignKeeper</name>
    <message>
        <source>设计文件 (*.design)</source>
        <translation>Design files (*.design)</translation>
    </message>
    <message>
        <source>圆柱蜗杆传动设计.design</source>
        <translation>Worm drive.design</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>无法保存设计文件：<byte value="xd" />
</source>
        <translation>The design file cannot be saved:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>打开设计</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>无法打开设计文件：<byte value="xd" />
</source>
        <translation>The design file cannot be opened:<byte value="xd" />
</translation>
    </message>
</context>
<context>
    <name>DesignWalk</name>
    <message>
        <source>%1 第%2行 %3：</source>
        <translation>%1 line %2 %3: </translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>蜗杆传动零件图</source>
        <translation>Worm drive part drawings</translation>
    </message>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
</context>
<context>
    <name>ElasticCoefficientColumn</name>
    <message>
        <source>钢</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>铸钢</source>
        <translation>Cast
steel</translation>
    </message>
    <message>
        <source>球墨铸铁</source>
        <translation>SG iron</translation>
    </message>
    <message>
        <source>灰铸铁</source>
        <translation>Grey
iron</translation>
    </message>
    <message>
        <source>锡青铜</source>
        <translation>Tin
bronze</translation>
    </message>
    <message>
        <source>铸锡青铜</source>
        <translation>Cast tin
bronze</translation>
    </message>
    <message>
        <source>铸铝青铜</source>
        <translation>Cast Al
bronze</translation>
    </message>
    <message>
        <source>尼龙</source>
        <translation>Nylon</translation>
    </message>
</context>
<context>
    <name>ElasticCoefficientRow</name>
    <message>
        <source>钢</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>铸钢</source>
        <translation>Cast steel</translation>
    </message>
    <message>
        <source>球墨铸铁</source>
        <translation>SG iron</translation>
    </message>
    <message>
        <source>灰铸铁</source>
        <translation>Grey iron</translation>
    </message>
</context>
<context>
    <name>FormCha</name>
    <message>
        <source>插入法计算中间值</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Vs的上限值</source>
        <translation>Upper Vs</translation>
    </message>
    <message>
        <source>Vs的下限值</source>
        <translation>Lower Vs</translation>
    </message>
    <message>
        <source>ρ′的上限值</source>
        <translation>Upper ρ′</translation>
    </message>
    <message>
        <source>度</source>
        <translation>°</translation>
    </message>
    <message>
        <source>分</source>
        <translation>′</translation>
    </message>
    <message>
        <source>ρ′的下限值</source>
        <translation>Lower ρ′</translation>
    </message>
    <message>
        <source>计算的Vs值</source>
        <translation>Vs for ρ′</translation>
    </message>
    <message>
        <source>计算的ρ′值</source>
        <translation>ρ′ at Vs</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FormCha2</name>
    <message>
        <source>插入法计算中间值</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Zv的上限值</source>
        <translation>Upper Zv</translation>
    </message>
    <message>
        <source>Zv的下限值</source>
        <translation>Lower Zv</translation>
    </message>
    <message>
        <source>YF的上限值</source>
        <translation>Upper YF</translation>
    </message>
    <message>
        <source>YF的下限值</source>
        <translation>Lower YF</translation>
    </message>
    <message>
        <source>计算的Zv值</source>
        <translation>Zv for YF</translation>
    </message>
    <message>
        <source>计算的YF值</source>
        <translation>YF at Zv</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FormSigmaF</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
    <message>
        <source>打印参数</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save list</translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>计算蜗杆传动主要几何尺寸</source>
        <translation>Main dimensions of the drive</translation>
    </message>
    <message>
        <source>验算弯曲疲劳强度σF</source>
        <translation>Bending fatigue strength σF</translation>
    </message>
    <message>
        <source>从下表选取齿形系数YF=          则蜗轮弯曲应力σF=</source>
        <translation>Tooth form factor YF=          stress σF=</translation>
    </message>
    <message>
        <source>插入法</source>
        <translation>Interp.</translation>
    </message>
    <message>
        <source>中间值计算可用插入法</source>
        <translation>Values between rows: interpolate</translation>
    </message>
    <message>
        <source>蜗轮的许用弯曲应力[σF]=</source>
        <translation>Allowable [σF]=</translation>
    </message>
    <message>
        <source>计算[σF]</source>
        <translation>Calc [σF]</translation>
    </message>
    <message>
        <source>查表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>从蜗轮齿形系数YF表按Zv插值查取</source>
        <translation>Interpolated in the table of the tooth form factor YF at Zv</translation>
    </message>
    <message>
        <source>热平衡计算</source>
        <translation>Thermal balance</translation>
    </message>
    <message>
        <source>表面传热系数h一般取(12～18)</source>
        <translation>Heat transfer h: 12～18</translation>
    </message>
    <message>
        <source>当箱体通风良好时取大值</source>
        <translation>the larger for a well ventilated housing</translation>
    </message>
    <message>
        <source>计算Δt</source>
        <translation>Calc Δt</translation>
    </message>
    <message>
        <source>润滑油的温度升高Δt=</source>
        <translation>Oil temp. rise Δt=</translation>
    </message>
    <message>
        <source>计算说明书</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>将设计的计算过程、受力分析与校核写成计算说明书（HTML、ODT或PDF）</source>
        <translation>Writes the calculation, the forces and the checks as a calculation sheet (HTML, ODT or PDF)</translation>
    </message>
    <message>
        <source>零件图</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>绘制蜗轮与蜗杆的零件图（A3，DXF、PDF或SVG）</source>
        <translation>Draws the part drawings of wheel and worm (A3, DXF, PDF or SVG)</translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation>Saves the data entered and the choices made in every step as a design file, to be opened again later or run by the batch tool</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>三维模型</source>
        <translation>3D model</translation>
    </message>
    <message>
        <source>生成蜗杆与蜗轮啮合的三维实体模型（STEP），并给出各零件的体积与质量</source>
        <translation>Builds a solid model of the worm meshing with the wheel (STEP) and gives each part's volume and mass</translation>
    </message>
</context>
<context>
    <name>FormWoGanMain</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
    <message>
        <source>请输入已知参数</source>
        <translation>Known data</translation>
    </message>
    <message>
        <source>输入功率P1(kW)</source>
        <translation>Power P1 (kW)</translation>
    </message>
    <message>
        <source>蜗杆的传动比i</source>
        <translation>Ratio i</translation>
    </message>
    <message>
        <source>蜗杆转速n1(r/min)</source>
        <translation>Worm n1 (r/min)</translation>
    </message>
    <message>
        <source>预计使用寿命(年)</source>
        <translation>Life (years)</translation>
    </message>
    <message>
        <source>蜗轮转速n2(r/min)</source>
        <translation>Wheel n2 (r/min)</translation>
    </message>
    <message>
        <source>每天工作时间(h)</source>
        <translation>Hours a day (h)</translation>
    </message>
    <message>
        <source>系统工作条件</source>
        <translation>Drive type</translation>
    </message>
    <message>
        <source>系统载荷性质</source>
        <translation>Load type</translation>
    </message>
    <message>
        <source>请从下表选择蜗轮及蜗杆材料</source>
        <translation>Choose the wheel and worm materials from the table</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation>Saves the data entered and the choices made in every step as a design file, to be opened again later or run by the batch tool</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打开设计文件，按文件中的数据从第1步起逐步输入和计算</source>
        <translation>Opens a design file and enters and computes its data step by step from step 1</translation>
    </message>
    <message>
        <source>打开设计</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>FormZK</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
    <message>
        <source>计算蜗杆头数z1 蜗轮头数z2</source>
        <translation>Worm threads z1, wheel teeth z2</translation>
    </message>
    <message>
        <source>由传动比i确定蜗杆头数Z1=              则蜗轮头数Z2=</source>
        <translation>For ratio i, threads Z1=              so teeth Z2=</translation>
    </message>
    <message>
        <source>计算蜗轮工作转矩T2</source>
        <translation>Wheel torque T2</translation>
    </message>
    <message>
        <source>估计蜗杆啮合效率η1=</source>
        <translation>Est. mesh eff. η1=</translation>
    </message>
    <message>
        <source>自定轴承效率η2=</source>
        <translation>Bearings η2=</translation>
    </message>
    <message>
        <source>自定搅油效率η3=</source>
        <translation>Churning η3=</translation>
    </message>
    <message>
        <source>工作转矩T2</source>
        <translation>Torque T2</translation>
    </message>
    <message>
        <source>计算载荷系数K</source>
        <translation>Load factor K</translation>
    </message>
    <message>
        <source>从下表选取工况系数KA=</source>
        <translation>Appl. factor KA=</translation>
    </message>
    <message>
        <source>动载荷系数Kv=</source>
        <translation>Dynamic Kv=</translation>
    </message>
    <message>
        <source>齿向载荷分布系数Kβ=</source>
        <translation>Load distr. Kβ=</translation>
    </message>
    <message>
        <source>载荷系数K</source>
        <translation>Compute K</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation>Saves the data entered and the choices made in every step as a design file, to be opened again later or run by the batch tool</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Formm3q</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
    <message>
        <source>计算蜗轮齿面接触疲劳强度</source>
        <translation>Contact fatigue strength of the wheel</translation>
    </message>
    <message>
        <source>从下表选取弹性系数ZE=</source>
        <translation>Elasticity ZE=</translation>
    </message>
    <message>
        <source>则m3q应≥</source>
        <translation>so m3q ≥</translation>
    </message>
    <message>
        <source>由极小值从下表选取m3q=</source>
        <translation>From table m3q=</translation>
    </message>
    <message>
        <source>则蜗杆直径系数q=</source>
        <translation>Dia. factor q=</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径d1(mm)=</source>
        <translation>Ref. dia. d1 (mm)=</translation>
    </message>
    <message>
        <source>蜗杆模数m(mm)=</source>
        <translation>Module m (mm)=</translation>
    </message>
    <message>
        <source>查表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>从弹性系数ZE表查取（钢制蜗杆配所选蜗轮材料）</source>
        <translation>From the table of the elasticity factor ZE (steel worm with the chosen wheel material)</translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>按蜗轮材料取[σH]许用范围的保守值（锡青铜取第2步所给区间的下限）</source>
        <translation>The safe end of the allowed [σH] for the wheel material (tin bronze: the lower bound given in step 2)</translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation>Saves the data entered and the choices made in every step as a design file, to be opened again later or run by the batch tool</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>列出蜗杆基本参数表中满足m³q要求的各行，逐行算到第5步，比较后选用</source>
        <translation>Lists the rows of the worm parameter table that meet the m³q required, each worked to step 5, to compare and choose</translation>
    </message>
    <message>
        <source>候选方案</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <source>各行的ρ′、YF由表中查取；实际效率与初定效率是否接近、温升是否符合要求均按“是”计算。</source>
        <translation>Each row's ρ′ and YF are looked up in the tables; whether the efficiency is close to the estimate and whether the temperature rise is acceptable are answered "yes". </translation>
    </message>
    <message>
        <source>温升按第5步输入的表面传热系数h=%1计算。</source>
        <translation>The temperature rise uses the heat transfer coefficient h=%1 entered in step 5. </translation>
    </message>
    <message>
        <source>第5步尚未输入表面传热系数h，温升按h=%1估算。</source>
        <translation>No heat transfer coefficient h is entered in step 5 yet: the temperature rise is estimated with h=%1. </translation>
    </message>
    <message>
        <source>灰色的行在所示步骤停止，鼠标停在行上可见原因。</source>
        <translation>Grey rows stop in the step shown; rest the mouse on a row to see why.</translation>
    </message>
</context>
<context>
    <name>Formv</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
    <message>
        <source>计算蜗杆传动效率η</source>
        <translation>Efficiency η of the drive</translation>
    </message>
    <message>
        <source>插入法</source>
        <translation>Interp.</translation>
    </message>
    <message>
        <source>传动效率η</source>
        <translation>Compute η</translation>
    </message>
    <message>
        <source>搅油效率η3=</source>
        <translation>Churning η3=</translation>
    </message>
    <message>
        <source>轴承效率η2=</source>
        <translation>Bearings η2=</translation>
    </message>
    <message>
        <source>则啮合效率η1=</source>
        <translation>Mesh η1=</translation>
    </message>
    <message>
        <source>由Vs从下表选取当量摩擦角ρ′=</source>
        <translation>Friction angle ρ′=</translation>
    </message>
    <message>
        <source>查表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>从当量摩擦角ρ′表按Vs插值查取</source>
        <translation>Interpolated in the table of the equivalent friction angle ρ′ at Vs</translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>检验Kv及蜗轮材料的选取是否合理</source>
        <translation>Check the choice of Kv and of the wheel material</translation>
    </message>
    <message>
        <source>检验材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>检验Kv</source>
        <translation>Check Kv</translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation>Saves the data entered and the choices made in every step as a design file, to be opened again later or run by the batch tool</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Interaction</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation>Cylindrical Worm Gear Drive Design</translation>
    </message>
</context>
<context>
    <name>ModelModule</name>
    <message>
        <source>无法载入三维模型模块 wormdrive-model：%1</source>
        <translation>The 3D model module wormdrive-model cannot be loaded: %1</translation>
    </message>
    <message>
        <source>未安装三维模型模块（软件包 wormdrive-model），无法生成三维模型。</source>
        <translation>The 3D model module (package wormdrive-model) is not installed: no 3D model can be built.</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>正在生成三维模型…</source>
        <translation>Building the 3D model…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>ModelReport</name>
    <message>
        <source>%1：体积 %2 mm³，质量 %3 kg</source>
        <translation>%1: volume %2 mm³, mass %3 kg</translation>
    </message>
    <message>
        <source>蜗杆</source>
        <translation>Worm</translation>
    </message>
    <message>
        <source>蜗轮</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>ParameterListOutput</name>
    <message>
        <source>%1: 无法开始打印。</source>
        <translation>%1: printing cannot start.</translation>
    </message>
    <message>
        <source>无法保存文件：<byte value="xd" />
</source>
        <translation>The file cannot be saved:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>圆柱蜗杆传动设计计算参数表.Txt</source>
        <translation>Worm drive parameter list.Txt</translation>
    </message>
    <message>
        <source>无法打印参数表：<byte value="xd" />
</source>
        <translation>The parameter list cannot be printed:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>%1: 无法生成打印文件。</source>
        <translation>%1: the print file cannot be made.</translation>
    </message>
</context>
<context>
    <name>PartDrawingOutput</name>
    <message>
        <source>蜗杆传动零件图.dxf</source>
        <translation>Worm drive drawings.dxf</translation>
    </message>
    <message>
        <source>DXF 图形 (*.dxf)</source>
        <translation>DXF drawing (*.dxf)</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>SVG 图形 (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>保存零件图</source>
        <translation>Save the part drawings</translation>
    </message>
    <message>
        <source>%1：无法生成零件图。</source>
        <translation>%1: the part drawings cannot be made.</translation>
    </message>
    <message>
        <source>无法保存文件：<byte value="xd" />
</source>
        <translation>The file cannot be saved:<byte value="xd" />
</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>无法载入打印模块：%1</source>
        <translation>The print module cannot be loaded: %1</translation>
    </message>
</context>
<context>
    <name>QtInteraction</name>
    <message>
        <source>文件“%1”已经存在。<byte value="xd" />
要替换它吗？</source>
        <translation>The file "%1" already exists.<byte value="xd" />
Replace it?</translation>
    </message>
</context>
<context>
    <name>ReferencePicture</name>
    <message>
        <source>工作情况系数K&lt;sub&gt;A&lt;/sub&gt;</source>
        <translation>Application factor K&lt;sub&gt;A&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>动力机</source>
        <translation>Driving machine</translation>
    </message>
    <message>
        <source>工作机</source>
        <translation>Driven machine</translation>
    </message>
    <message>
        <source>均匀</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>中等冲击</source>
        <translation>Moderate shocks</translation>
    </message>
    <message>
        <source>严重冲击</source>
        <translation>Heavy shocks</translation>
    </message>
    <message>
        <source>电动机、汽轮机</source>
        <translation>Electric motor, turbine</translation>
    </message>
    <message>
        <source>多缸内燃机</source>
        <translation>Multi-cylinder engine</translation>
    </message>
    <message>
        <source>单缸内燃机</source>
        <translation>Single-cylinder engine</translation>
    </message>
    <message>
        <source>注：小值用于每日偶而工作，大值用于长期连续工作。</source>
        <translation>Note: lower values for occasional, higher for continuous work.</translation>
    </message>
    <message>
        <source>双击本图表可完成图表KA与图表Kv之间的切换</source>
        <translation>Double-click to switch between the KA and Kv tables</translation>
    </message>
    <message>
        <source>蜗杆传动的应用</source>
        <translation>Uses of worm drives</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>齿轮机床分度副读数装置的精密传动、电动机调速传动等</source>
        <translation>Indexing drives, motor speed control</translation>
    </message>
    <message>
        <source>齿轮机床或高精度机床的进给系统、工业用高速或重载调速器、一般读数装置</source>
        <translation>Precise feeds, fast or heavy reducers</translation>
    </message>
    <message>
        <source>一般机床进给调速系统、工业用一般调速器及动力传动装置</source>
        <translation>Feeds, reducers, power drives</translation>
    </message>
    <message>
        <source>圆周速度较小、每天工作时间较短的传动</source>
        <translation>Slow drives, short daily use</translation>
    </message>
    <message>
        <source>低速、不重要的传动或手动机构</source>
        <translation>Slow or minor drives, hand gear</translation>
    </message>
    <message>
        <source>蜗轮圆周
速度V&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>Wheel
speed V&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>当蜗轮圆周速度V2≤3m/s时，Kv=1～1.1；当V2≥3m/s时，Kv=1.1～1.2</source>
        <translation>For a wheel speed V2≤3m/s Kv=1～1.1; for V2≥3m/s Kv=1.1～1.2</translation>
    </message>
    <message>
        <source>弹性系数 Z&lt;sub&gt;E&lt;/sub&gt;</source>
        <translation>Elasticity factor Z&lt;sub&gt;E&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>轮2材料</source>
        <translation>Gear 2</translation>
    </message>
    <message>
        <source>轮1材料</source>
        <translation>Gear 1</translation>
    </message>
    <message>
        <source>模数
m/mm</source>
        <translation>Mod.
m/mm</translation>
    </message>
    <message>
        <source>蜗杆
直径
d&lt;sub&gt;1&lt;/sub&gt;/mm</source>
        <translation>Worm
dia.
d&lt;sub&gt;1&lt;/sub&gt;/mm</translation>
    </message>
    <message>
        <source>蜗杆头数
z&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Threads
z&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>直径
系数
q</source>
        <translation>Dia.
factor
q</translation>
    </message>
    <message>
        <source>蜗杆基本参数（轴交角90°）</source>
        <translation>Basic worm parameters (shaft angle 90°)</translation>
    </message>
    <message>
        <source>注：带括号的蜗杆直径尽可能不用。</source>
        <translation>Note: avoid the worm diameters in brackets.</translation>
    </message>
    <message>
        <source>圆柱蜗杆传动的当量摩擦角ρ′</source>
        <translation>Equivalent friction angle ρ′</translation>
    </message>
    <message>
        <source>蜗轮齿圈材料</source>
        <translation>Wheel rim</translation>
    </message>
    <message>
        <source>锡青铜</source>
        <translation>Tin bronze</translation>
    </message>
    <message>
        <source>无锡青铜</source>
        <translation>Al bronze</translation>
    </message>
    <message>
        <source>灰铸铁</source>
        <translation>Grey iron</translation>
    </message>
    <message>
        <source>蜗杆齿面硬度</source>
        <translation>Worm hardness</translation>
    </message>
    <message>
        <source>滑动速度 v&lt;sub&gt;s&lt;/sub&gt;/(m·s&lt;sup&gt;-1&lt;/sup&gt;)</source>
        <translation>v&lt;sub&gt;s&lt;/sub&gt;/(m·s&lt;sup&gt;-1&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>当量摩擦角 ρ′</source>
        <translation>Equivalent friction angle ρ′</translation>
    </message>
    <message>
        <source>注：1. 中间值可用插入法求得。</source>
        <translation>Notes: 1. Interpolate between the rows.</translation>
    </message>
    <message>
        <source>2. 硬度≥45HRC的蜗杆其ρ′值系指齿面Ra(0.2～0.8μm)，经磨合并有充分润滑的情况。</source>
        <translation>2. ρ′ for worms ≥45HRC: flanks Ra(0.2～0.8μm), run in and well lubricated.</translation>
    </message>
    <message>
        <source>常用蜗轮材料的强度极限</source>
        <translation>Strength of common wheel materials</translation>
    </message>
    <message>
        <source>材料强度极限</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>砂型</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>金属型</source>
        <translation>chill</translation>
    </message>
    <message>
        <source>离心铸</source>
        <translation>centr.</translation>
    </message>
    <message>
        <source>抗拉强度 σ&lt;sub&gt;b&lt;/sub&gt;</source>
        <translation>Tensile σ&lt;sub&gt;b&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>屈服点 σ&lt;sub&gt;s&lt;/sub&gt;</source>
        <translation>Yield σ&lt;sub&gt;s&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>抗弯强度 σ&lt;sub&gt;bb&lt;/sub&gt;</source>
        <translation>Bending σ&lt;sub&gt;bb&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>适用滑动速度
v&lt;sub&gt;s&lt;/sub&gt;/(m·s&lt;sup&gt;-1&lt;/sup&gt;)</source>
        <translation>Sliding speed
v&lt;sub&gt;s&lt;/sub&gt;/(m·s&lt;sup&gt;-1&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>蜗杆材料及工艺要求</source>
        <translation>Worm materials and treatment</translation>
    </message>
    <message>
        <source>蜗杆材料</source>
        <translation>Worm material</translation>
    </message>
    <message>
        <source>热处理</source>
        <translation>Treatment</translation>
    </message>
    <message>
        <source>硬度</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>表面粗糙度/μm</source>
        <translation>Roughness/μm</translation>
    </message>
    <message>
        <source>表面淬火</source>
        <translation>Hardened</translation>
    </message>
    <message>
        <source>表面渗碳淬火</source>
        <translation>Case hardened</translation>
    </message>
    <message>
        <source>调质</source>
        <translation>Quench &amp; temper</translation>
    </message>
    <message>
        <source>蜗轮齿形系数 &lt;i&gt;Y&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;</source>
        <translation>Tooth form factor &lt;i&gt;Y&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; of the wheel</translation>
    </message>
    <message>
        <source>I 和 Z&lt;sub&gt;1&lt;/sub&gt; 的荐用值</source>
        <translation>Recommended i and Z&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
</context>
<context>
    <name>SheetModule</name>
    <message>
        <source>无法载入计算说明书模块：%1</source>
        <translation>The module of the sheet and the drawings cannot be loaded: %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>没有写入权限或该位置不可用</source>
        <translation>no permission to write, or the place is not available</translation>
    </message>
    <message>
        <source>无法创建文件</source>
        <translation>the file cannot be created</translation>
    </message>
</context>
<context>
    <name>SolidModelOutput</name>
    <message>
        <source>蜗杆传动三维模型.step</source>
        <translation>worm_drive_model.step</translation>
    </message>
    <message>
        <source>STEP 文件 (*.step *.stp)</source>
        <translation>STEP files (*.step *.stp)</translation>
    </message>
    <message>
        <source>保存三维模型</source>
        <translation>Save 3D model</translation>
    </message>
    <message>
        <source>无法生成三维模型：<byte value="xd" />
</source>
        <translation>The 3D model cannot be built:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>模块没有给出模型。</source>
        <translation>The module gave no model.</translation>
    </message>
    <message>
        <source>无法保存文件：<byte value="xd" />
</source>
        <translation>The file cannot be saved:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>三维模型已保存：%1</source>
        <translation>3D model saved: %1</translation>
    </message>
    <message>
        <source>生成三维模型时出错。</source>
        <translation>An error occurred while building the 3D model.</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message>
        <source>第%1步 %2: %3</source>
        <translation>Step %1 %2: %3</translation>
    </message>
    <message>
        <source>无法写入标准输出：%1</source>
        <translation>Standard output cannot be written: %1</translation>
    </message>
    <message>
        <source>未知的语言“%1”：应为zh或en</source>
        <translation>Unknown language "%1": use zh or en</translation>
    </message>
    <message>
        <source>未知的输出格式“%1”：应为text、gbk、json、sheet-html、sheet-odt、sheet-pdf、drawing-dxf、drawing-pdf、drawing-svg或model-step</source>
        <translation>Unknown output format "%1": use text, gbk, json, sheet-html, sheet-odt, sheet-pdf, drawing-dxf, drawing-pdf, drawing-svg or model-step</translation>
    </message>
    <message>
        <source>--part只用于零件图格式（drawing-dxf、drawing-pdf、drawing-svg）和model-step</source>
        <translation>--part only goes with the drawing formats (drawing-dxf, drawing-pdf, drawing-svg) and model-step</translation>
    </message>
    <message>
        <source>未知的零件“%1”：应为wheel或worm</source>
        <translation>Unknown part "%1": use wheel or worm</translation>
    </message>
    <message>
        <source>候选方案表只能以text或json格式输出</source>
        <translation>The candidate table comes only as text or json</translation>
    </message>
    <message>
        <source>应给出一个设计文件（- 表示标准输入）；用法见 --help</source>
        <translation>Give one design file (- for standard input); see --help</translation>
    </message>
    <message>
        <source>-: 无法读取：标准输入已关闭</source>
        <translation>-: cannot be read: standard input is closed</translation>
    </message>
    <message>
        <source>-: 无法读取：%1</source>
        <translation>-: cannot be read: %1</translation>
    </message>
    <message>
        <source>设计未完成，无法生成三维模型。</source>
        <translation>The design is not complete: no solid model can be made.</translation>
    </message>
    <message>
        <source>设计未完成，无法绘制零件图。</source>
        <translation>The design is not complete: no drawing can be made.</translation>
    </message>
    <message>
        <source>无法生成零件图。</source>
        <translation>The drawings cannot be made.</translation>
    </message>
    <message>
        <source>正在生成三维模型…</source>
        <translation>Building the 3D model…</translation>
    </message>
    <message>
        <source>无法生成三维模型。</source>
        <translation>The 3D model cannot be built.</translation>
    </message>
    <message>
        <source>用时：蜗杆 %1 s，蜗轮 %2 s，STEP %3 s</source>
        <translation>Time: worm %1 s, wheel %2 s, STEP %3 s</translation>
    </message>
    <message>
        <source>无法生成三维模型：%1</source>
        <translation>The 3D model cannot be built: %1</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>无效的参数！</source>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径d1、蜗轮分度圆直径d2或模数m为0，无法计算蜗轮弯曲应力σF！</source>
        <translation>The worm reference diameter d1, the wheel reference diameter d2 or the module m is 0: the bending stress σF of the wheel cannot be computed!</translation>
    </message>
    <message>
        <source>蜗轮弯曲应力σF</source>
        <translation>bending stress σF of the wheel</translation>
    </message>
    <message>
        <source>蜗轮实际弯曲应力σF=%1MPa大于许用弯曲应力[σF]=%2MPa，<byte value="xd" />
验算不合格！请重新选择蜗轮材料。</source>
        <translation>The bending stress of the wheel σF=%1MPa exceeds the allowable bending stress [σF]=%2MPa:<byte value="xd" />
the check fails! Please choose another wheel material.</translation>
    </message>
    <message>
        <source>蜗轮实际弯曲应力σF=%1MPa小于许用弯曲应力[σF]=%2MPa，验算合格。</source>
        <translation>The bending stress of the wheel σF=%1MPa is below the allowable bending stress [σF]=%2MPa: the check passes.</translation>
    </message>
    <message>
        <source>蜗轮许用接触应力[σH]取值不在规定范围内！</source>
        <translation>The allowable contact stress [σH] of the wheel is outside its range!</translation>
    </message>
    <message>
        <source>蜗轮齿数Z2为0，无法计算m³q！请返回第2步选取蜗杆头数Z1。</source>
        <translation>The number of wheel teeth Z2 is 0: m³q cannot be computed! Please go back to step 2 and choose the worm threads Z1.</translation>
    </message>
    <message>
        <source>蜗轮许用接触应力[σH]</source>
        <translation>allowable contact stress [σH]</translation>
    </message>
    <message>
        <source>m³q</source>
        <translation>m³q</translation>
    </message>
    <message>
        <source>请输入%1。</source>
        <translation>Please enter the %1.</translation>
    </message>
    <message>
        <source>蜗杆直径系数q</source>
        <translation>diameter factor q</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径d1</source>
        <translation>worm reference diameter d1</translation>
    </message>
    <message>
        <source>蜗杆模数m</source>
        <translation>module m</translation>
    </message>
    <message>
        <source>导程角γ</source>
        <translation>lead angle γ</translation>
    </message>
    <message>
        <source>导程角γ为0，无法计算滑动速度Vs！请返回第2步选取蜗杆头数Z1。</source>
        <translation>The lead angle γ is 0: the sliding speed Vs cannot be computed! Please go back to step 2 and choose the worm threads Z1.</translation>
    </message>
    <message>
        <source>蜗轮圆周速度V2和滑动速度Vs</source>
        <translation>wheel speed V2 and sliding speed Vs</translation>
    </message>
    <message>
        <source>蜗轮圆周速度V2=</source>
        <translation>Pitch speed V2=</translation>
    </message>
    <message>
        <source>蜗杆分度圆柱导程角γ=</source>
        <translation>Lead angle γ=</translation>
    </message>
    <message>
        <source>蜗杆的滑动速度Vs=</source>
        <translation>Sliding speed Vs=</translation>
    </message>
    <message>
        <source>由于V2 ≤ 3m/s，选取Kv=%1可用。</source>
        <translation>As V2 ≤ 3m/s, Kv=%1 is suitable.</translation>
    </message>
    <message>
        <source>由于V2 &gt; 3m/s，选取Kv=%1可用。</source>
        <translation>As V2 &gt; 3m/s, Kv=%1 is suitable.</translation>
    </message>
    <message>
        <source>由于V2 ≤ 3m/s，选取Kv=%1不可用！<byte value="xd" />
请重新选取动载荷系数Kv。</source>
        <translation>As V2 ≤ 3m/s, Kv=%1 is not suitable!<byte value="xd" />
Please choose the dynamic factor Kv again.</translation>
    </message>
    <message>
        <source>由于V2 &gt; 3m/s，选取Kv=%1不可用！<byte value="xd" />
请重新选取载荷系数Kv。</source>
        <translation>As V2 &gt; 3m/s, Kv=%1 is not suitable!<byte value="xd" />
Please choose the load factor Kv again.</translation>
    </message>
    <message>
        <source>由于Vs &lt; %1m/s，蜗轮材料选择%2可用。</source>
        <translation>As Vs &lt; %1m/s, the wheel material %2 is suitable.</translation>
    </message>
    <message>
        <source>由于Vs &gt; %1m/s，蜗轮材料选择%2不可用！<byte value="xd" />
请重新选取蜗轮材料。</source>
        <translation>As Vs &gt; %1m/s, the wheel material %2 is not suitable!<byte value="xd" />
Please choose the wheel material again.</translation>
    </message>
    <message>
        <source>实际传动效率η=%1与初定效率η=%2是否接近？<byte value="xd" />
如果不够接近，请重新估取η1、η2、η3。</source>
        <translation>Is the actual efficiency η=%1 close to the estimated efficiency η=%2?<byte value="xd" />
If not, please estimate η1, η2, η3 again.</translation>
    </message>
    <message>
        <source>蜗杆传动的主要几何尺寸</source>
        <translation>main dimensions of the drive</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径d1=</source>
        <translation>Ref. dia. d1=</translation>
    </message>
    <message>
        <source>蜗轮分度圆直径d2=</source>
        <translation>Ref. dia. d2=</translation>
    </message>
    <message>
        <source>蜗杆顶圆直径da1=</source>
        <translation>Tip dia. da1=</translation>
    </message>
    <message>
        <source>蜗轮喉圆直径da2=</source>
        <translation>Throat dia. da2=</translation>
    </message>
    <message>
        <source>蜗杆传动的中心距a=</source>
        <translation>Centre distance a=</translation>
    </message>
    <message>
        <source>蜗轮当量齿数Zv=</source>
        <translation>Virt. teeth Zv=</translation>
    </message>
    <message>
        <source>蜗轮螺旋角系数Yγ=</source>
        <translation>Helix factor Yγ=</translation>
    </message>
    <message>
        <source>两行的%1值相同，无法插值！请输入两个不同的%1值。</source>
        <translation>Both rows have the same %1: no interpolation is possible! Please enter two different values of %1.</translation>
    </message>
    <message>
        <source>中间值</source>
        <translation>value between the rows</translation>
    </message>
    <message>
        <source>传动比i不能为0，无法计算蜗轮转速n2！请输入传动比i。</source>
        <translation>The ratio i must not be 0: the wheel speed n2 cannot be computed! Please enter the ratio i.</translation>
    </message>
    <message>
        <source>对不起，本软件暂不考虑此种情况。<byte value="xd" />
您将在本软件以后的版本中使用这项功能。</source>
        <translation>Sorry, this program does not yet handle this case.<byte value="xd" />
A later version will offer it.</translation>
    </message>
    <message>
        <source>蜗轮转速n2</source>
        <translation>wheel speed n2</translation>
    </message>
    <message>
        <source>输入功率P1</source>
        <translation>input power P1</translation>
    </message>
    <message>
        <source>蜗杆转速n1</source>
        <translation>worm speed n1</translation>
    </message>
    <message>
        <source>预计使用寿命</source>
        <translation>service life</translation>
    </message>
    <message>
        <source>每天工作时间</source>
        <translation>hours per day</translation>
    </message>
    <message>
        <source>计算结果超出数值范围，无法计算%1！请检查输入的参数。</source>
        <translation>The result is out of range: the %1 cannot be computed! Please check the values entered.</translation>
    </message>
    <message>
        <source>%1为0，无法计算%2！</source>
        <translation>The %1 is 0: the %2 cannot be computed!</translation>
    </message>
    <message>
        <source>估算箱体散热面积A</source>
        <translation>estimated housing area A</translation>
    </message>
    <message>
        <source>估算箱体散热面积A=</source>
        <translation>Housing area A=</translation>
    </message>
    <message>
        <source>润滑油的温升Δt</source>
        <translation>oil temperature rise Δt</translation>
    </message>
    <message>
        <source>表面传热系数h</source>
        <translation>heat transfer coefficient h</translation>
    </message>
    <message>
        <source>润滑油的温升Δt=%1℃小于55～70℃，蜗杆传动工作正常。</source>
        <translation>The oil temperature rise Δt=%1℃ is below 55～70℃: the drive runs normally.</translation>
    </message>
    <message>
        <source>润滑油的温升Δt=%1℃大于55～70℃，蜗杆传动工作不正常！<byte value="xd" />
请重新选取表面传热系数h。</source>
        <translation>The oil temperature rise Δt=%1℃ is above 55～70℃: the drive does not run normally!<byte value="xd" />
Please choose the heat transfer coefficient h again.</translation>
    </message>
    <message>
        <source>润滑油的温升Δt=%1℃在55～70℃之间，是否符合设计要求？<byte value="xd" />
如果不符合，请重新选取表面传热系数h。</source>
        <translation>The oil temperature rise Δt=%1℃ lies within 55～70℃: does it meet the design requirements?<byte value="xd" />
If not, please choose the heat transfer coefficient h again.</translation>
    </message>
    <message>
        <source>蜗轮齿数Z2=Z1×i超过32767，超出允许范围！请减小蜗杆头数Z1。</source>
        <translation>The number of wheel teeth Z2=Z1×i exceeds 32767, out of range! Please choose fewer worm threads Z1.</translation>
    </message>
    <message>
        <source>工作转矩T2</source>
        <translation>torque T2</translation>
    </message>
    <message>
        <source>载荷稳定时，应取Kβ=1。</source>
        <translation>For a steady load take Kβ=1.</translation>
    </message>
    <message>
        <source>载荷变化时，取Kβ=1.1～1.3，刚度大的蜗杆取小值反之取大值。</source>
        <translation>For a varying load take Kβ=1.1～1.3, the smaller for a stiff worm.</translation>
    </message>
    <message>
        <source>应力循环次数N为0，无法计算蜗轮许用接触应力[σH]的范围！<byte value="xd" />
请检查蜗轮转速n2、预计使用寿命和每天工作时间。</source>
        <translation>The number of stress cycles N is 0: the range of the allowable contact stress [σH] cannot be computed!<byte value="xd" />
Please check the wheel speed n2, the service life and the hours per day.</translation>
    </message>
    <message>
        <source>蜗轮许用接触应力[σH]应该在区间(%1～%2)MPa选取</source>
        <translation>Allowable [σH]: choose within (%1～%2)MPa</translation>
    </message>
    <message>
        <source>蜗轮许用接触应力[σH]应该大于或等于%1MPa</source>
        <translation>Allowable [σH]: at least %1MPa</translation>
    </message>
    <message>
        <source>蜗轮许用接触应力[σH]应该大于等或于%1MPa</source>
        <translation>Allowable [σH]: at least %1MPa</translation>
    </message>
    <message>
        <source>圆周力Ft1</source>
        <translation>tangential force Ft1</translation>
    </message>
    <message>
        <source>蜗轮分度圆直径d2</source>
        <translation>wheel reference diameter d2</translation>
    </message>
    <message>
        <source>圆周力Ft2</source>
        <translation>tangential force Ft2</translation>
    </message>
    <message>
        <source>蜗杆传动的受力</source>
        <translation>forces of the drive</translation>
    </message>
    <message>
        <source>蜗杆转矩T1</source>
        <translation>worm torque T1</translation>
    </message>
    <message>
        <source>蜗杆传动的转矩</source>
        <translation>torques of the drive</translation>
    </message>
    <message>
        <source>蜗杆齿根圆直径df1=%1mm不大于0，无法校核蜗杆刚度！</source>
        <translation>The worm root diameter df1=%1mm is not above 0: the worm stiffness cannot be checked!</translation>
    </message>
    <message>
        <source>蜗杆挠度y</source>
        <translation>worm deflection y</translation>
    </message>
    <message>
        <source>≡≡≡≡≡参数列表≡≡≡≡≡</source>
        <translation>≡≡≡≡≡Parameter list≡≡≡≡≡</translation>
    </message>
    <message>
        <source>输入功率P1=</source>
        <translation>Input power P1=</translation>
    </message>
    <message>
        <source>蜗杆转速n1=</source>
        <translation>Worm speed n1=</translation>
    </message>
    <message>
        <source>蜗轮转速n2=</source>
        <translation>Wheel speed n2=</translation>
    </message>
    <message>
        <source>蜗杆的传动比i=</source>
        <translation>Ratio i=</translation>
    </message>
    <message>
        <source>预计使用寿命：</source>
        <translation>Service life: </translation>
    </message>
    <message>
        <source>年</source>
        <translation> years</translation>
    </message>
    <message>
        <source>每天工作时间：</source>
        <translation>Hours per day: </translation>
    </message>
    <message>
        <source>小时</source>
        <translation> h</translation>
    </message>
    <message>
        <source>系统工作条件：</source>
        <translation>Drive type: </translation>
    </message>
    <message>
        <source>系统载荷性质：</source>
        <translation>Load type: </translation>
    </message>
    <message>
        <source>蜗轮材料：</source>
        <translation>Wheel material: </translation>
    </message>
    <message>
        <source>蜗杆材料：</source>
        <translation>Worm material: </translation>
    </message>
    <message>
        <source>蜗杆表面硬度：</source>
        <translation>Worm surface hardness: </translation>
    </message>
    <message>
        <source>蜗杆头数Z1=</source>
        <translation>Worm threads Z1=</translation>
    </message>
    <message>
        <source>蜗轮头数Z2=</source>
        <translation>Wheel teeth Z2=</translation>
    </message>
    <message>
        <source>估计蜗杆啮合效率η1=</source>
        <translation>Mesh efficiency η1≈</translation>
    </message>
    <message>
        <source>自定轴承效率η2=</source>
        <translation>Bearing eff. η2=</translation>
    </message>
    <message>
        <source>自定搅油效率η3=</source>
        <translation>Churning eff. η3=</translation>
    </message>
    <message>
        <source>工作转矩T2=</source>
        <translation>Torque T2=</translation>
    </message>
    <message>
        <source>工作情况系数KA=</source>
        <translation>Application factor KA=</translation>
    </message>
    <message>
        <source>动载荷系数Kv=</source>
        <translation>Dynamic factor Kv=</translation>
    </message>
    <message>
        <source>齿向载荷分布系数Kβ=</source>
        <translation>Load distribution factor Kβ=</translation>
    </message>
    <message>
        <source>载荷系数K=</source>
        <translation>Load factor K=</translation>
    </message>
    <message>
        <source>蜗轮许用接触应力[σH]=</source>
        <translation>Allowable contact stress [σH]=</translation>
    </message>
    <message>
        <source>弹性系数ZE=</source>
        <translation>Elasticity factor ZE=</translation>
    </message>
    <message>
        <source>蜗杆直径系数q=</source>
        <translation>Diameter factor q=</translation>
    </message>
    <message>
        <source>蜗杆模数m=</source>
        <translation>Module m=</translation>
    </message>
    <message>
        <source>动载荷系数Kv选取合理</source>
        <translation>Dynamic factor Kv suitable</translation>
    </message>
    <message>
        <source>蜗轮材料选取合理</source>
        <translation>Wheel material suitable</translation>
    </message>
    <message>
        <source>当量摩擦角ρ′=</source>
        <translation>Equivalent friction angle ρ′=</translation>
    </message>
    <message>
        <source>蜗杆啮合效率η1=</source>
        <translation>Mesh efficiency η1=</translation>
    </message>
    <message>
        <source>蜗杆传动轴承效率η2=</source>
        <translation>Bearing efficiency η2=</translation>
    </message>
    <message>
        <source>蜗杆传动搅油效率η3=</source>
        <translation>Churning efficiency η3=</translation>
    </message>
    <message>
        <source>蜗杆传动的效率η=</source>
        <translation>Drive efficiency η=</translation>
    </message>
    <message>
        <source>蜗轮齿形系数YF=</source>
        <translation>Tooth form factor YF=</translation>
    </message>
    <message>
        <source>蜗轮弯曲应力σF=</source>
        <translation>Wheel bending stress σF=</translation>
    </message>
    <message>
        <source>蜗轮许用弯曲应力[σF]=</source>
        <translation>Allowable bending stress [σF]=</translation>
    </message>
    <message>
        <source>表面传热系数h=</source>
        <translation>Heat transfer coefficient h=</translation>
    </message>
    <message>
        <source>润滑油的温度升高Δt=</source>
        <translation>Oil temperature rise Δt=</translation>
    </message>
    <message>
        <source>常用蜗轮材料</source>
        <translation>Wheel material</translation>
    </message>
    <message>
        <source>CuSn10P1砂型</source>
        <translation>CuSn10P1 sand cast</translation>
    </message>
    <message>
        <source>CuSn10P1金属型</source>
        <translation>CuSn10P1 chill cast</translation>
    </message>
    <message>
        <source>CuSn5Pb5Zn5砂型</source>
        <translation>CuSn5Pb5Zn5 sand cast</translation>
    </message>
    <message>
        <source>CuSn5Pb5Zn5金属型</source>
        <translation>CuSn5Pb5Zn5 chill cast</translation>
    </message>
    <message>
        <source>CuSn5Pb5Zn5离心型</source>
        <translation>CuSn5Pb5Zn5 centrifugal</translation>
    </message>
    <message>
        <source>CuAl10Fe3Mn2砂型</source>
        <translation>CuAl10Fe3Mn2 sand cast</translation>
    </message>
    <message>
        <source>CuAl10Fe3Mn2金属型</source>
        <translation>CuAl10Fe3Mn2 chill cast</translation>
    </message>
    <message>
        <source>CuAl10Fe3Mn2离心型</source>
        <translation>CuAl10Fe3Mn2 centrifugal</translation>
    </message>
    <message>
        <source>HT200砂型</source>
        <translation>HT200 sand cast</translation>
    </message>
    <message>
        <source>HT150砂型</source>
        <translation>HT150 sand cast</translation>
    </message>
    <message>
        <source>主要蜗杆材料及工艺要求</source>
        <translation>Worm material and treatment</translation>
    </message>
    <message>
        <source>40 45 40Cr 40CrNi 42SiMn 表面淬火</source>
        <translation>40 45 40Cr 40CrNi 42SiMn hardened</translation>
    </message>
    <message>
        <source>20Cr 20CrMnTi 12CrNi3A表面渗碳淬火</source>
        <translation>20Cr 20CrMnTi 12CrNi3A carburized</translation>
    </message>
    <message>
        <source>45 调质处理</source>
        <translation>45 quenched and tempered</translation>
    </message>
    <message>
        <source>开式传动</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>闭式传动</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>载荷均匀</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>中等冲击</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>严重冲击</source>
        <translation>Heavy</translation>
    </message>
    <message>
        <source>建议采取如下措施提高散热能力：<byte value="xd" />
<byte value="xd" />
＞在箱体外表面加散热片以增加散热面积。<byte value="xd" />
＞在蜗杆轴端安装风扇，加风扇后h=18～35，<byte value="xd" />
  蜗杆转速高时取大值，反之取小值。<byte value="xd" />
＞在油池内安装蛇形水管。<byte value="xd" />
＞采用压力喷油循环润滑。</source>
        <translation>To dissipate more heat:<byte value="xd" />
<byte value="xd" />
&gt; add cooling fins to the outside of the housing;<byte value="xd" />
&gt; fit a fan on the worm shaft end; with a fan h=18～35,<byte value="xd" />
  the larger for a fast worm, else the smaller;<byte value="xd" />
&gt; lay a cooling water coil in the oil sump;<byte value="xd" />
&gt; use forced circulation lubrication by oil jets.</translation>
    </message>
    <message>
        <source>当前设计尚未保存，是否放弃并打开新的设计？</source>
        <translation>The current design is not saved. Drop it and open another design?</translation>
    </message>
    <message>
        <source>当前设计尚未保存，是否保存后再退出？</source>
        <translation>The current design is not saved. Save it before ending?</translation>
    </message>
    <message>
        <source>未输入齿向载荷分布系数Kβ，无法计算载荷系数K。</source>
        <translation>No load distribution factor Kβ is entered: the load factor K cannot be computed.</translation>
    </message>
    <message>
        <source>齿向载荷分布系数Kβ为0，无法计算载荷系数K。</source>
        <translation>The load distribution factor Kβ is 0: the load factor K cannot be computed.</translation>
    </message>
    <message>
        <source>载荷系数K超出数值范围，无法计算。</source>
        <translation>The load factor K is out of range: it cannot be computed.</translation>
    </message>
    <message>
        <source>未输入蜗轮许用接触应力[σH]，弹性系数ZE无法输入。</source>
        <translation>No allowable contact stress [σH] is entered: the elasticity factor ZE cannot be entered.</translation>
    </message>
    <message>
        <source>未输入弹性系数ZE，无法计算m³q，其后的输入框无法输入。</source>
        <translation>No elasticity factor ZE is entered: m³q cannot be computed and the entries after it cannot be entered.</translation>
    </message>
    <message>
        <source>当量摩擦角ρ′须大于0且不大于10°，无法计算蜗杆啮合效率η1。</source>
        <translation>The equivalent friction angle ρ′ must be above 0 and at most 10°: the mesh efficiency η1 cannot be computed.</translation>
    </message>
    <message>
        <source>齿形系数YF须大于0且不大于3，无法计算蜗轮弯曲应力σF。</source>
        <translation>The tooth form factor YF must be above 0 and at most 3: the bending stress σF cannot be computed.</translation>
    </message>
    <message>
        <source>表面传热系数h为0，无法计算润滑油的温升Δt。</source>
        <translation>The heat transfer coefficient h is 0: the oil temperature rise Δt cannot be computed.</translation>
    </message>
    <message>
        <source>未选择蜗轮材料，无法从弹性系数ZE表查取ZE。</source>
        <translation>No wheel material is chosen: ZE cannot be looked up in the table of the elasticity factor ZE.</translation>
    </message>
    <message>
        <source>未选择蜗轮材料，无法确定蜗轮许用接触应力[σH]。</source>
        <translation>No wheel material is chosen: the allowable contact stress [σH] cannot be set.</translation>
    </message>
    <message>
        <source>蜗杆头数Z1=%1不在蜗杆基本参数表中，无法查取蜗杆参数，请先确定蜗杆头数Z1。</source>
        <translation>Worm threads Z1=%1 are not in the table of basic worm parameters: the worm parameters cannot be looked up. Please choose the worm threads Z1 first.</translation>
    </message>
    <message>
        <source>要求的m³q≥%1超出蜗杆基本参数表的范围（Z1=%2时m³q至多为%3），请自行选取蜗杆参数。</source>
        <translation>The m³q≥%1 required is beyond the table of basic worm parameters (for Z1=%2 m³q is at most %3): please choose the worm parameters yourself.</translation>
    </message>
    <message>
        <source>未选择蜗轮材料，无法从当量摩擦角ρ′表查取ρ′。</source>
        <translation>No wheel material is chosen: ρ′ cannot be looked up in the table of the equivalent friction angle.</translation>
    </message>
    <message>
        <source>未选择蜗杆材料，无法从当量摩擦角ρ′表查取ρ′。</source>
        <translation>No worm material is chosen: ρ′ cannot be looked up in the table of the equivalent friction angle.</translation>
    </message>
    <message>
        <source>当量摩擦角ρ′表中没有无锡青铜蜗轮配硬度&lt;45HRC蜗杆的数值，请自行选取ρ′。</source>
        <translation>The table of the equivalent friction angle has no value for a tin-free bronze wheel with a worm below 45HRC: please choose ρ′ yourself.</translation>
    </message>
    <message>
        <source>滑动速度Vs=%1m/s超出当量摩擦角ρ′表的范围（%2～%3m/s），请自行选取ρ′。</source>
        <translation>The sliding speed Vs=%1m/s is beyond the table of the equivalent friction angle (%2～%3m/s): please choose ρ′ yourself.</translation>
    </message>
    <message>
        <source>蜗轮当量齿数Zv=%1超出齿形系数YF表的范围（%2～%3），请自行选取YF。</source>
        <translation>The virtual number of teeth Zv=%1 is beyond the table of the tooth form factor (%2～%3): please choose YF yourself.</translation>
    </message>
    <message>
        <source>弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。</source>
        <translation>The elasticity factor ZE is 0, so the required m³q is 0 too: no candidates can be listed.</translation>
    </message>
    <message>
        <source>Kv不可用</source>
        <translation>Kv not usable</translation>
    </message>
    <message>
        <source>蜗轮材料不可用</source>
        <translation>wheel material not usable</translation>
    </message>
    <message>
        <source>ρ′超出表的范围</source>
        <translation>ρ′ beyond its table</translation>
    </message>
    <message>
        <source>效率与初定值不接近</source>
        <translation>efficiency far from estimate</translation>
    </message>
    <message>
        <source>YF超出表的范围</source>
        <translation>YF beyond its table</translation>
    </message>
    <message>
        <source>弯曲强度不合格</source>
        <translation>bending check fails</translation>
    </message>
    <message>
        <source>未给出表面传热系数h</source>
        <translation>no heat transfer coefficient h</translation>
    </message>
    <message>
        <source>数值超出范围</source>
        <translation>value out of range</translation>
    </message>
    <message>
        <source>ρ′表中无此材料组合</source>
        <translation>materials not in the ρ′ table</translation>
    </message>
    <message>
        <source>温升不合格</source>
        <translation>temperature rise too high</translation>
    </message>
    <message>
        <source>温升无法计算</source>
        <translation>temperature rise not computable</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>设计缺少数据</source>
        <translation>design lacks data</translation>
    </message>
    <message>
        <source>第%1步 %2</source>
        <translation>Step %1 %2</translation>
    </message>
    <message>
        <source>m=%1、d1=%2的方案将中途停止（%3）。<byte value="xd" />
仍然选用吗？</source>
        <translation>The row m=%1, d1=%2 will stop on the way (%3).<byte value="xd" />
Choose it all the same?</translation>
    </message>
    <message>
        <source>m=%1、d1=%2的方案将在第%3步停止（%4）。<byte value="xd" />
仍然选用吗？</source>
        <translation>The row m=%1, d1=%2 will stop in step %3 (%4).<byte value="xd" />
Choose it all the same?</translation>
    </message>
    <message>
        <source>键“%1”：候选方案逐行填入m3q、q、d1、m并查表取rho、YF，该键须省略或写auto</source>
        <translation>Key "%1": the candidate rows fill in m3q, q, d1 and m and look up rho and YF themselves: leave the key out or write auto</translation>
    </message>
    <message>
        <source>锡青铜，蜗杆齿面硬度≥45HRC</source>
        <translation>Tin bronze, worm flanks ≥45HRC</translation>
    </message>
    <message>
        <source>锡青铜，蜗杆齿面硬度&lt;45HRC</source>
        <translation>Tin bronze, worm flanks &lt;45HRC</translation>
    </message>
    <message>
        <source>无锡青铜，蜗杆齿面硬度≥45HRC</source>
        <translation>Tin-free bronze, worm flanks ≥45HRC</translation>
    </message>
    <message>
        <source>无锡青铜，蜗杆齿面硬度&lt;45HRC</source>
        <translation>Tin-free bronze, worm flanks &lt;45HRC</translation>
    </message>
    <message>
        <source>灰铸铁，蜗杆齿面硬度≥45HRC</source>
        <translation>Grey cast iron, worm flanks ≥45HRC</translation>
    </message>
    <message>
        <source>灰铸铁，蜗杆齿面硬度&lt;45HRC</source>
        <translation>Grey cast iron, worm flanks &lt;45HRC</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>处数</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>分区</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>更改文件号</source>
        <translation>Change No.</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>年、月、日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>设计</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>标准化</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>审核</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>工艺</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>批准</source>
        <translation>Appr.</translation>
    </message>
    <message>
        <source>阶段标记</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>共 %1 张</source>
        <translation>Sheets %1</translation>
    </message>
    <message>
        <source>第 %1 张</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>蜗杆传动设计</source>
        <translation>Worm drive design</translation>
    </message>
    <message>
        <source>砂型铸造</source>
        <translation>Sand casting</translation>
    </message>
    <message>
        <source>金属型铸造</source>
        <translation>Chill casting</translation>
    </message>
    <message>
        <source>离心铸造</source>
        <translation>Centrifugal casting</translation>
    </message>
    <message>
        <source>蜗轮</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>模数</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>齿数</source>
        <translation>Teeth</translation>
    </message>
    <message>
        <source>齿形角</source>
        <translation>Profile angle</translation>
    </message>
    <message>
        <source>齿顶高系数</source>
        <translation>Addendum coef.</translation>
    </message>
    <message>
        <source>变位系数</source>
        <translation>Profile shift</translation>
    </message>
    <message>
        <source>导程角</source>
        <translation>Lead angle</translation>
    </message>
    <message>
        <source>螺旋方向</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>右旋</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>精度等级</source>
        <translation>Accuracy grade</translation>
    </message>
    <message>
        <source>配对蜗杆</source>
        <translation>Mating worm</translation>
    </message>
    <message>
        <source>图号</source>
        <translation>Drawing No.</translation>
    </message>
    <message>
        <source>头数%1</source>
        <translation>Threads %1</translation>
    </message>
    <message>
        <source>中心距</source>
        <translation>Centre distance</translation>
    </message>
    <message>
        <source>1. 材料%1。</source>
        <translation>1. Material: %1.</translation>
    </message>
    <message>
        <source>1. 材料%1，%2。</source>
        <translation>1. Material: %1. %2.</translation>
    </message>
    <message>
        <source>2. 未注圆角R2～R3。</source>
        <translation>2. Fillets not shown: R2 to R3.</translation>
    </message>
    <message>
        <source>3. 精度等级%1级（GB/T 10089）。</source>
        <translation>3. Accuracy grade %1 (GB/T 10089).</translation>
    </message>
    <message>
        <source>4. 轮齿不得有砂眼、气孔、裂纹等铸造缺陷。</source>
        <translation>4. No sand holes, blowholes, cracks or other casting defects in the teeth.</translation>
    </message>
    <message>
        <source>技术要求</source>
        <translation>Technical requirements</translation>
    </message>
    <message>
        <source>蜗杆</source>
        <translation>Worm</translation>
    </message>
    <message>
        <source>轴向齿形 %1</source>
        <translation>Axial tooth profile %1</translation>
    </message>
    <message>
        <source>蜗杆类型</source>
        <translation>Worm type</translation>
    </message>
    <message>
        <source>头数</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>轴向齿距</source>
        <translation>Axial pitch</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>法向齿厚</source>
        <translation>Normal thickness</translation>
    </message>
    <message>
        <source>配对蜗轮</source>
        <translation>Mating wheel</translation>
    </message>
    <message>
        <source>齿数%1</source>
        <translation>Teeth %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>表面淬火</source>
        <translation>Hardened</translation>
    </message>
    <message>
        <source>表面渗碳淬火</source>
        <translation>Case hardened</translation>
    </message>
    <message>
        <source>调质处理</source>
        <translation>Quenched and tempered</translation>
    </message>
    <message>
        <source>1. 材料%1（选用其一）。</source>
        <translation>1. Material: one of %1.</translation>
    </message>
    <message>
        <source>1. 材料%1（选用其一），%2。</source>
        <translation>1. Material: one of %1. %2.</translation>
    </message>
    <message>
        <source>2. 齿面硬度%1。</source>
        <translation>2. Flank hardness %1.</translation>
    </message>
    <message>
        <source>3. 未注倒角C1。</source>
        <translation>3. Chamfers not shown: C1.</translation>
    </message>
    <message>
        <source>4. 精度等级%1级（GB/T 10089）。</source>
        <translation>4. Accuracy grade %1 (GB/T 10089).</translation>
    </message>
    <message>
        <source>键“%1”：值“auto”只能用于%2，该输入框须输入数字</source>
        <translation>Key "%1": the value "auto" is only for %2; this entry takes a number</translation>
    </message>
    <message>
        <source>键“%1”：值“%2”不能输入该输入框：只能由数字和至多一个小数点组成</source>
        <translation>Key "%1": the value "%2" cannot be typed into this entry: digits and at most one decimal point only</translation>
    </message>
    <message>
        <source>键“%1”：值“%2”超过该输入框的最大长度%3个字符</source>
        <translation>Key "%1": the value "%2" is longer than the entry's %3 characters</translation>
    </message>
    <message>
        <source>键“%1”：值“%2”不是该列表的选项，应为选项文字或其位置%3～%4</source>
        <translation>Key "%1": the value "%2" is no item of this list: give an item's text or its position %3～%4</translation>
    </message>
    <message>
        <source>键“%1”：值“%2”不是yes或no</source>
        <translation>Key "%1": the value "%2" is not yes or no</translation>
    </message>
    <message>
        <source>键“%1”：未知的键</source>
        <translation>Key "%1": unknown key</translation>
    </message>
    <message>
        <source>键“%1”：重复的键，第%2行已经给出</source>
        <translation>Key "%1": repeated, already given in line %2</translation>
    </message>
    <message>
        <source>文件含有空字符（NUL），不是设计文本</source>
        <translation>The file holds a NUL character: it is no design text</translation>
    </message>
    <message>
        <source>文件不是UTF-8文本</source>
        <translation>The file is not UTF-8 text</translation>
    </message>
    <message>
        <source>行“%1”没有“=”，应写作“键 = 值”</source>
        <translation>The line "%1" has no "=": write "key = value"</translation>
    </message>
    <message>
        <source>文件中没有任何“键 = 值”行</source>
        <translation>The file has no "key = value" line</translation>
    </message>
    <message>
        <source>键“%1”：“%2”重复</source>
        <translation>Key "%1": "%2" repeated</translation>
    </message>
    <message>
        <source>键“%1”：“%2”不是可查表取值的输入框（%3）</source>
        <translation>Key "%1": "%2" is no entry that a table look-up fills (%3)</translation>
    </message>
    <message>
        <source>缺少键“%1”（第%2步需要）</source>
        <translation>The key "%1" is missing (needed in step %2)</translation>
    </message>
    <message>
        <source>键“%1”：m为auto时，m3q、q、d1取自蜗杆基本参数表的同一行，须为auto或不给出</source>
        <translation>Key "%1": with m = auto, m3q, q and d1 come from the same row of the worm parameter table: give auto or leave the key out</translation>
    </message>
    <message>
        <source>键“%1”：值“auto”只能与m = auto一起给出：m3q、q、d1、m取自蜗杆基本参数表的同一行</source>
        <translation>Key "%1": "auto" only goes with m = auto: m3q, q, d1 and m come from the same row of the worm parameter table</translation>
    </message>
    <message>
        <source>蜗轮齿面截面曲线不相容</source>
        <translation>the sections of the wheel's flank do not match</translation>
    </message>
    <message>
        <source>蜗轮齿面插值失败</source>
        <translation>the wheel's flank could not be interpolated</translation>
    </message>
    <message>
        <source>%1得到 %2 个实体，应为 1 个</source>
        <translation>%1 gave %2 solids instead of 1</translation>
    </message>
    <message>
        <source>%1的布尔运算失败</source>
        <translation>the boolean operation of %1 failed</translation>
    </message>
    <message>
        <source>无法写出 STEP 数据</source>
        <translation>the STEP data cannot be written</translation>
    </message>
    <message>
        <source>蜗轮齿槽曲线插值失败</source>
        <translation>the curves of the wheel's tooth space could not be interpolated</translation>
    </message>
    <message>
        <source>蜗轮齿廓截面不连续</source>
        <translation>the sections of the wheel's tooth profile are not continuous</translation>
    </message>
    <message>
        <source>蜗轮端面轮廓不封闭</source>
        <translation>the outline of the wheel's face is not closed</translation>
    </message>
    <message>
        <source>蜗轮轮坯尺寸不相容</source>
        <translation>the sizes of the wheel blank do not fit together</translation>
    </message>
    <message>
        <source>蜗轮键槽</source>
        <translation>the wheel's keyway</translation>
    </message>
    <message>
        <source>蜗轮喉圆与齿宽不相容</source>
        <translation>the wheel's throat and face width do not fit together</translation>
    </message>
    <message>
        <source>蜗轮轮齿面未能缝合成一个封闭壳</source>
        <translation>the wheel's tooth faces could not be sewn into one closed shell</translation>
    </message>
    <message>
        <source>蜗轮实体方向无法确定</source>
        <translation>the orientation of the wheel solid cannot be determined</translation>
    </message>
    <message>
        <source>蜗杆螺旋面扫掠失败</source>
        <translation>the sweep of the worm's helicoid failed</translation>
    </message>
    <message>
        <source>蜗杆螺纹</source>
        <translation>the worm thread</translation>
    </message>
    <message>
        <source>蜗杆螺纹长度</source>
        <translation>the worm thread's length</translation>
    </message>
    <message>
        <source>锡青铜</source>
        <translation>Tin bronze</translation>
    </message>
    <message>
        <source>铸铝青铜</source>
        <translation>Cast aluminium bronze</translation>
    </message>
    <message>
        <source>灰铸铁</source>
        <translation>Grey iron</translation>
    </message>
    <message>
        <source>蜗杆传动设计计算说明书</source>
        <translation>Worm Gear Drive Design Calculation Sheet</translation>
    </message>
    <message>
        <source>传动比i</source>
        <translation>Ratio i</translation>
    </message>
    <message>
        <source>工作条件</source>
        <translation>Working condition</translation>
    </message>
    <message>
        <source>载荷性质</source>
        <translation>Load character</translation>
    </message>
    <message>
        <source>蜗轮材料</source>
        <translation>Wheel material</translation>
    </message>
    <message>
        <source>蜗杆材料</source>
        <translation>Worm material</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>一、已知条件与材料选择</source>
        <translation>1. Known data and choice of materials</translation>
    </message>
    <message>
        <source>由蜗轮材料%1查得</source>
        <translation>from the wheel material %1</translation>
    </message>
    <message>
        <source>蜗杆的传动比i</source>
        <translation>Ratio i</translation>
    </message>
    <message>
        <source>系统工作条件</source>
        <translation>Working condition</translation>
    </message>
    <message>
        <source>系统载荷性质</source>
        <translation>Load character</translation>
    </message>
    <message>
        <source>蜗杆表面硬度</source>
        <translation>Worm surface hardness</translation>
    </message>
    <message>
        <source>由蜗杆材料查得</source>
        <translation>from the worm material</translation>
    </message>
    <message>
        <source>蜗轮材料抗拉强度σb</source>
        <translation>Tensile strength σb of the wheel material</translation>
    </message>
    <message>
        <source>蜗轮材料屈服点σs</source>
        <translation>Yield point σs of the wheel material</translation>
    </message>
    <message>
        <source>蜗轮材料抗弯强度σbb</source>
        <translation>Bending strength σbb of the wheel material</translation>
    </message>
    <message>
        <source>许用滑动速度[Vs]</source>
        <translation>Allowable sliding speed [Vs]</translation>
    </message>
    <message>
        <source>二、蜗杆头数、工作转矩与载荷系数</source>
        <translation>2. Worm threads, torque and load factor</translation>
    </message>
    <message>
        <source>蜗杆头数Z1</source>
        <translation>Number of worm threads Z1</translation>
    </message>
    <message>
        <source>设计者按传动比选取</source>
        <translation>chosen by the designer for the ratio</translation>
    </message>
    <message>
        <source>蜗轮头数Z2</source>
        <translation>Number of wheel teeth Z2</translation>
    </message>
    <message>
        <source>估计蜗杆啮合效率η1</source>
        <translation>Estimated mesh efficiency η1</translation>
    </message>
    <message>
        <source>设计者估取</source>
        <translation>estimated by the designer</translation>
    </message>
    <message>
        <source>自定轴承效率η2</source>
        <translation>Assumed bearing efficiency η2</translation>
    </message>
    <message>
        <source>自定搅油效率η3</source>
        <translation>Assumed churning efficiency η3</translation>
    </message>
    <message>
        <source>工作情况系数KA</source>
        <translation>Application factor KA</translation>
    </message>
    <message>
        <source>设计者查工作情况系数表选取</source>
        <translation>chosen by the designer from the table of application factors</translation>
    </message>
    <message>
        <source>动载荷系数Kv</source>
        <translation>Dynamic factor Kv</translation>
    </message>
    <message>
        <source>齿向载荷分布系数Kβ</source>
        <translation>Load distribution factor Kβ</translation>
    </message>
    <message>
        <source>载荷系数K</source>
        <translation>Load factor K</translation>
    </message>
    <message>
        <source>应力循环次数N</source>
        <translation>Number of stress cycles N</translation>
    </message>
    <message>
        <source>60 × n2 × 年数 × 250 × 每天小时数</source>
        <translation>60 × n2 × years × 250 × hours per day</translation>
    </message>
    <message>
        <source>超过25×10⁷时取25×10⁷</source>
        <translation>25×10⁷ when above 25×10⁷</translation>
    </message>
    <message>
        <source>许用接触应力范围</source>
        <translation>Range of the allowable contact stress</translation>
    </message>
    <message>
        <source>三、按齿面接触疲劳强度设计</source>
        <translation>3. Design for surface contact fatigue strength</translation>
    </message>
    <message>
        <source>设计者查蜗杆基本参数表选取</source>
        <translation>chosen by the designer from the table of worm parameters</translation>
    </message>
    <message>
        <source>m=%1mm、q=%2、d1=%3mm 查蜗杆基本参数表（Z1=%4，m³q=%5≥%6mm³）</source>
        <translation>m=%1mm, q=%2, d1=%3mm from the table of worm parameters (Z1=%4, m³q=%5≥%6mm³)</translation>
    </message>
    <message>
        <source>[σH]=%1MPa 取许用接触应力范围(%2～%3)MPa的下限</source>
        <translation>[σH]=%1MPa, the lower end of the allowable range (%2～%3)MPa</translation>
    </message>
    <message>
        <source>[σH]=%1MPa 取许用接触应力的下限</source>
        <translation>[σH]=%1MPa, the lower limit of the allowable contact stress</translation>
    </message>
    <message>
        <source>弹性系数ZE</source>
        <translation>Elasticity factor ZE</translation>
    </message>
    <message>
        <source>ZE=%1 查弹性系数表（钢—%2）</source>
        <translation>ZE=%1 from the table of elasticity factors (steel – %2)</translation>
    </message>
    <message>
        <source>所需m³q</source>
        <translation>Required m³q</translation>
    </message>
    <message>
        <source>四、速度、效率与校核</source>
        <translation>4. Speeds, efficiency and checks</translation>
    </message>
    <message>
        <source>蜗轮圆周速度V2</source>
        <translation>wheel pitch line speed V2</translation>
    </message>
    <message>
        <source>蜗杆分度圆柱导程角γ</source>
        <translation>Lead angle γ at the reference cylinder</translation>
    </message>
    <message>
        <source>蜗杆的滑动速度Vs</source>
        <translation>Sliding speed Vs</translation>
    </message>
    <message>
        <source>当量摩擦角ρ′</source>
        <translation>Equivalent friction angle ρ′</translation>
    </message>
    <message>
        <source>ρ′=%1° 由Vs=%2m/s查当量摩擦角表插值</source>
        <translation>ρ′=%1° interpolated in the table of equivalent friction angles at Vs=%2m/s</translation>
    </message>
    <message>
        <source>蜗杆啮合效率η1</source>
        <translation>Mesh efficiency η1</translation>
    </message>
    <message>
        <source>蜗杆传动轴承效率η2</source>
        <translation>Bearing efficiency η2</translation>
    </message>
    <message>
        <source>取定值</source>
        <translation>fixed value</translation>
    </message>
    <message>
        <source>蜗杆传动搅油效率η3</source>
        <translation>Churning efficiency η3</translation>
    </message>
    <message>
        <source>蜗杆传动的效率η</source>
        <translation>Efficiency η of the drive</translation>
    </message>
    <message>
        <source>五、主要几何尺寸、弯曲强度与热平衡</source>
        <translation>5. Main dimensions, bending strength and heat balance</translation>
    </message>
    <message>
        <source>蜗杆顶圆直径da1</source>
        <translation>Worm tip diameter da1</translation>
    </message>
    <message>
        <source>蜗轮喉圆直径da2</source>
        <translation>Wheel throat diameter da2</translation>
    </message>
    <message>
        <source>蜗杆传动的中心距a</source>
        <translation>Centre distance a</translation>
    </message>
    <message>
        <source>蜗轮当量齿数Zv</source>
        <translation>Virtual number of teeth Zv</translation>
    </message>
    <message>
        <source>蜗轮螺旋角系数Yγ</source>
        <translation>Lead angle factor Yγ</translation>
    </message>
    <message>
        <source>蜗轮齿形系数YF</source>
        <translation>Tooth form factor YF</translation>
    </message>
    <message>
        <source>YF=%1 由Zv=%2查齿形系数表插值</source>
        <translation>YF=%1 interpolated in the table of tooth form factors at Zv=%2</translation>
    </message>
    <message>
        <source>蜗轮许用弯曲应力[σF]</source>
        <translation>Allowable bending stress [σF] of the wheel</translation>
    </message>
    <message>
        <source>N不足10⁶时取10⁶</source>
        <translation>10⁶ when N is below 10⁶</translation>
    </message>
    <message>
        <source>设计者选取（一般取12～18，通风良好时取大值）</source>
        <translation>chosen by the designer (usually 12～18, the larger with good ventilation)</translation>
    </message>
    <message>
        <source>润滑油的温度升高Δt</source>
        <translation>Oil temperature rise Δt</translation>
    </message>
    <message>
        <source>[σH]=%1MPa在区间(%2～%3)MPa内，取值合理。</source>
        <translation>[σH]=%1MPa lies within (%2～%3)MPa: a sound choice.</translation>
    </message>
    <message>
        <source>[σH]=%1MPa不小于100MPa，取值合理。</source>
        <translation>[σH]=%1MPa is not below 100MPa: a sound choice.</translation>
    </message>
    <message>
        <source>[σH]=%1MPa不小于140MPa，取值合理。</source>
        <translation>[σH]=%1MPa is not below 140MPa: a sound choice.</translation>
    </message>
    <message>
        <source>润滑油的温升Δt=%1℃在55～70℃之间，设计者确认符合设计要求。</source>
        <translation>The oil temperature rise Δt=%1℃ is within 55～70℃: the designer confirmed that it meets the requirements.</translation>
    </message>
    <message>
        <source>蜗杆导程角γ=%1°≤当量摩擦角ρ′=%2°，蜗杆传动具有自锁性。</source>
        <translation>The lead angle γ=%1° ≤ the equivalent friction angle ρ′=%2°: the drive is self-locking.</translation>
    </message>
    <message>
        <source>蜗杆导程角γ=%1°＞当量摩擦角ρ′=%2°，蜗杆传动不具有自锁性。</source>
        <translation>The lead angle γ=%1° &gt; the equivalent friction angle ρ′=%2°: the drive is not self-locking.</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>%1小时</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>设计者选取</source>
        <translation>chosen by the designer</translation>
    </message>
    <message>
        <source>已知条件</source>
        <translation>given</translation>
    </message>
    <message>
        <source>%1，向下取整</source>
        <translation>%1, rounded down</translation>
    </message>
    <message>
        <source>%1，向上取整</source>
        <translation>%1, rounded up</translation>
    </message>
    <message>
        <source>%1（经验值）</source>
        <translation>%1 (empirical)</translation>
    </message>
    <message>
        <source>蜗杆直径系数</source>
        <translation>Worm diameter factor</translation>
    </message>
    <message>
        <source>蜗杆头数</source>
        <translation>Number of worm threads</translation>
    </message>
    <message>
        <source>蜗轮齿数</source>
        <translation>Number of wheel teeth</translation>
    </message>
    <message>
        <source>轴向齿形角</source>
        <translation>Axial pressure angle</translation>
    </message>
    <message>
        <source>阿基米德蜗杆（ZA），右旋</source>
        <translation>Archimedean worm (ZA), right hand</translation>
    </message>
    <message>
        <source>蜗杆分度圆柱导程角</source>
        <translation>Lead angle at the reference cylinder</translation>
    </message>
    <message>
        <source>%1（%2°）</source>
        <translation>%1 (%2°)</translation>
    </message>
    <message>
        <source>齿顶高</source>
        <translation>Addendum</translation>
    </message>
    <message>
        <source>齿根高</source>
        <translation>Dedendum</translation>
    </message>
    <message>
        <source>全齿高</source>
        <translation>Whole depth</translation>
    </message>
    <message>
        <source>顶隙</source>
        <translation>Bottom clearance</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径</source>
        <translation>Worm reference diameter</translation>
    </message>
    <message>
        <source>蜗杆齿顶圆直径</source>
        <translation>Worm tip diameter</translation>
    </message>
    <message>
        <source>蜗杆齿根圆直径</source>
        <translation>Worm root diameter</translation>
    </message>
    <message>
        <source>蜗杆轴向齿厚</source>
        <translation>Worm axial tooth thickness</translation>
    </message>
    <message>
        <source>蜗杆法向齿厚</source>
        <translation>Worm normal tooth thickness</translation>
    </message>
    <message>
        <source>法向模数</source>
        <translation>Normal module</translation>
    </message>
    <message>
        <source>法向齿形角</source>
        <translation>Normal pressure angle</translation>
    </message>
    <message>
        <source>蜗轮分度圆直径</source>
        <translation>Wheel reference diameter</translation>
    </message>
    <message>
        <source>蜗轮喉圆直径</source>
        <translation>Wheel throat diameter</translation>
    </message>
    <message>
        <source>蜗轮齿根圆直径</source>
        <translation>Wheel root diameter</translation>
    </message>
    <message>
        <source>蜗轮咽喉母圆半径</source>
        <translation>Wheel throat form radius</translation>
    </message>
    <message>
        <source>蜗轮外圆直径</source>
        <translation>Wheel outside diameter</translation>
    </message>
    <message>
        <source>蜗轮齿宽</source>
        <translation>Wheel face width</translation>
    </message>
    <message>
        <source>蜗轮齿宽角</source>
        <translation>Wheel face width angle</translation>
    </message>
    <message>
        <source>蜗杆螺纹部分长度</source>
        <translation>Length of the worm thread</translation>
    </message>
    <message>
        <source>%1级（GB/T 10089）</source>
        <translation>grade %1 (GB/T 10089)</translation>
    </message>
    <message>
        <source>按蜗轮圆周速度v2=%1m/s选取：v2≤3m/s 8级，≤7.5m/s 7级，否则6级</source>
        <translation>by the wheel pitch line speed v2=%1m/s: grade 8 for v2≤3m/s, 7 for ≤7.5m/s, else 6</translation>
    </message>
    <message>
        <source>蜗轮轴孔直径</source>
        <translation>Wheel bore diameter</translation>
    </message>
    <message>
        <source>%1（45钢，一个键槽），取%2mm的整倍数</source>
        <translation>%1 (steel 45, one keyway), a multiple of %2mm</translation>
    </message>
    <message>
        <source>蜗轮键槽（普通平键）</source>
        <translation>Wheel keyway (parallel key)</translation>
    </message>
    <message>
        <source>%1×%2mm，毂槽深t2=%3mm</source>
        <translation>%1×%2mm, hub keyway depth t2=%3mm</translation>
    </message>
    <message>
        <source>按轴孔直径d查GB/T 1095</source>
        <translation>from GB/T 1095 for the bore diameter d</translation>
    </message>
    <message>
        <source>轴孔直径超出GB/T 1095表的范围</source>
        <translation>bore diameter beyond the table of GB/T 1095</translation>
    </message>
    <message>
        <source>蜗杆轴伸直径</source>
        <translation>Worm shaft extension diameter</translation>
    </message>
    <message>
        <source>%1，取%2mm的整倍数</source>
        <translation>%1, a multiple of %2mm</translation>
    </message>
    <message>
        <source>轮毂直径</source>
        <translation>Hub diameter</translation>
    </message>
    <message>
        <source>轮毂长度</source>
        <translation>Hub length</translation>
    </message>
    <message>
        <source>%1 × d，且不小于b2（经验值）</source>
        <translation>%1 × d, not less than b2 (empirical)</translation>
    </message>
    <message>
        <source>腹板厚度</source>
        <translation>Web thickness</translation>
    </message>
    <message>
        <source>轮缘厚度（齿根以下）</source>
        <translation>Rim thickness (below the root)</translation>
    </message>
    <message>
        <source>%1m，且不小于%2mm（经验值）</source>
        <translation>%1m, not less than %2mm (empirical)</translation>
    </message>
    <message>
        <source>蜗杆轴肩直径</source>
        <translation>Worm shaft shoulder diameter</translation>
    </message>
    <message>
        <source>螺纹端至轴承中点</source>
        <translation>Thread end to bearing centre</translation>
    </message>
    <message>
        <source>支承跨距%1d2的一半减去b1的一半（经验值）</source>
        <translation>half the bearing span %1d2 less half b1 (empirical)</translation>
    </message>
    <message>
        <source>蜗杆轴端长度（螺纹部分以外每端）</source>
        <translation>Worm shaft end length (each end beyond the thread)</translation>
    </message>
    <message>
        <source>六、受力分析</source>
        <translation>6. Forces</translation>
    </message>
    <message>
        <source>蜗轮转矩T2</source>
        <translation>Wheel torque T2</translation>
    </message>
    <message>
        <source>蜗杆圆周力Ft1（=蜗轮轴向力Fa2）</source>
        <translation>Worm tangential force Ft1 (= wheel axial force Fa2)</translation>
    </message>
    <message>
        <source>蜗轮圆周力Ft2（=蜗杆轴向力Fa1）</source>
        <translation>Wheel tangential force Ft2 (= worm axial force Fa1)</translation>
    </message>
    <message>
        <source>径向力Fr1=Fr2</source>
        <translation>Radial force Fr1=Fr2</translation>
    </message>
    <message>
        <source>压力角α=20°</source>
        <translation>pressure angle α=20°</translation>
    </message>
    <message>
        <source>蜗杆轴向力Fa1</source>
        <translation>Worm axial force Fa1</translation>
    </message>
    <message>
        <source>蜗轮轴向力Fa2</source>
        <translation>Wheel axial force Fa2</translation>
    </message>
    <message>
        <source>蜗轮径向力Fr2</source>
        <translation>Wheel radial force Fr2</translation>
    </message>
    <message>
        <source>七、自锁性</source>
        <translation>7. Self-locking</translation>
    </message>
    <message>
        <source>八、蜗杆刚度校核</source>
        <translation>8. Stiffness of the worm</translation>
    </message>
    <message>
        <source>蜗杆齿根圆直径df1</source>
        <translation>Worm root diameter df1</translation>
    </message>
    <message>
        <source>蜗杆支承跨距L</source>
        <translation>Worm bearing span L</translation>
    </message>
    <message>
        <source>按经验估取</source>
        <translation>estimated from experience</translation>
    </message>
    <message>
        <source>蜗杆危险截面惯性矩I</source>
        <translation>Second moment of area I of the worm's critical section</translation>
    </message>
    <message>
        <source>蜗杆最大挠度y</source>
        <translation>Maximum deflection y of the worm</translation>
    </message>
    <message>
        <source>许用挠度[y]</source>
        <translation>Allowable deflection [y]</translation>
    </message>
    <message>
        <source>图1 啮合效率η1与导程角γ的关系（ρ′=%1°）</source>
        <translation>Figure 1 Mesh efficiency η1 against the lead angle γ (ρ′=%1°)</translation>
    </message>
    <message>
        <source>导程角γ/(°)</source>
        <translation>Lead angle γ/(°)</translation>
    </message>
    <message>
        <source>啮合效率η1</source>
        <translation>Mesh efficiency η1</translation>
    </message>
    <message>
        <source>图2 当量摩擦角ρ′与滑动速度Vs的关系（%1）</source>
        <translation>Figure 2 Equivalent friction angle ρ′ against the sliding speed Vs (%1)</translation>
    </message>
    <message>
        <source>滑动速度Vs/(m·s⁻¹)</source>
        <translation>Sliding speed Vs/(m·s⁻¹)</translation>
    </message>
    <message>
        <source>当量摩擦角ρ′/(°)</source>
        <translation>Equivalent friction angle ρ′/(°)</translation>
    </message>
    <message>
        <source>蜗杆最大挠度y=%1mm≤许用挠度[y]=%2mm，蜗杆刚度足够。</source>
        <translation>The maximum deflection of the worm y=%1mm ≤ the allowable deflection [y]=%2mm: the worm is stiff enough.</translation>
    </message>
    <message>
        <source>蜗杆最大挠度y=%1mm＞许用挠度[y]=%2mm，蜗杆刚度不足！请加大蜗杆直径或减小支承跨距。</source>
        <translation>The maximum deflection of the worm y=%1mm &gt; the allowable deflection [y]=%2mm: the worm is not stiff enough! Enlarge the worm diameter or shorten the bearing span.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>一次只能打开一个设计文件，命令行给出了%1个：<byte value="xd" />
%2</source>
        <translation>Only one design file can be opened at a time; the command line names %1:<byte value="xd" />
%2</translation>
    </message>
    <message>
        <source>程序正在运行，不能重复加载！</source>
        <translation>The program is already running!</translation>
    </message>
    <message>
        <source>无法建立防止重复加载的锁文件，程序仍将启动。<byte value="xd" />
</source>
        <translation>The lock file against a second start cannot be made; the program starts anyway.<byte value="xd" />
</translation>
    </message>
</context>
</TS>
