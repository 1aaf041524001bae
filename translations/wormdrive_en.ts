<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
        <translation>deg</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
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
        <translation>Tooth form factor YF=          bending stress σF=</translation>
    </message>
    <message>
        <source>插入法</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <source>中间值计算可用插入法</source>
        <translation>Values between rows: interpolate</translation>
    </message>
    <message>
        <source>蜗轮的许用弯曲应力[σF]=</source>
        <translation>Allowable bending stress [σF]=</translation>
    </message>
    <message>
        <source>计算[σF]</source>
        <translation>Compute [σF]</translation>
    </message>
    <message>
        <source>查表</source>
        <translation>Look up</translation>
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
        <translation>Heat transfer coefficient h: usually 12～18</translation>
    </message>
    <message>
        <source>当箱体通风良好时取大值</source>
        <translation>the larger for a well ventilated housing</translation>
    </message>
    <message>
        <source>计算Δt</source>
        <translation>Compute Δt</translation>
    </message>
    <message>
        <source>润滑油的温度升高Δt=</source>
        <translation>Oil temperature rise Δt=</translation>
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
        <translation>Input power P1 (kW)</translation>
    </message>
    <message>
        <source>蜗杆的传动比i</source>
        <translation>Ratio i</translation>
    </message>
    <message>
        <source>蜗杆转速n1(r/min)</source>
        <translation>Worm speed n1 (r/min)</translation>
    </message>
    <message>
        <source>预计使用寿命(年)</source>
        <translation>Service life (years)</translation>
    </message>
    <message>
        <source>蜗轮转速n2(r/min)</source>
        <translation>Wheel speed n2 (r/min)</translation>
    </message>
    <message>
        <source>每天工作时间(h)</source>
        <translation>Hours per day (h)</translation>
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
        <translation>From ratio i, threads Z1=              wheel teeth Z2=</translation>
    </message>
    <message>
        <source>计算蜗轮工作转矩T2</source>
        <translation>Wheel torque T2</translation>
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
        <source>工作转矩T2</source>
        <translation>Torque T2</translation>
    </message>
    <message>
        <source>计算载荷系数K</source>
        <translation>Load factor K</translation>
    </message>
    <message>
        <source>从下表选取工况系数KA=</source>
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
        <source>载荷系数K</source>
        <translation>Load factor K</translation>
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
        <translation>Elasticity factor ZE=</translation>
    </message>
    <message>
        <source>则m3q应≥</source>
        <translation>so m3q ≥</translation>
    </message>
    <message>
        <source>由极小值从下表选取m3q=</source>
        <translation>From the table, m3q=</translation>
    </message>
    <message>
        <source>则蜗杆直径系数q=</source>
        <translation>Diameter factor q=</translation>
    </message>
    <message>
        <source>蜗杆分度圆直径d1(mm)=</source>
        <translation>Worm ref. diameter d1 (mm)=</translation>
    </message>
    <message>
        <source>蜗杆模数m(mm)=</source>
        <translation>Module m (mm)=</translation>
    </message>
    <message>
        <source>查表</source>
        <translation>Look up</translation>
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
        <translation>Interpolate</translation>
    </message>
    <message>
        <source>传动效率η</source>
        <translation>Efficiency η</translation>
    </message>
    <message>
        <source>搅油效率η3=</source>
        <translation>Churning eff. η3=</translation>
    </message>
    <message>
        <source>轴承效率η2=</source>
        <translation>Bearing eff. η2=</translation>
    </message>
    <message>
        <source>则啮合效率η1=</source>
        <translation>Mesh efficiency η1=</translation>
    </message>
    <message>
        <source>由Vs从下表选取当量摩擦角ρ′=</source>
        <translation>Equiv. friction angle ρ′ from Vs=</translation>
    </message>
    <message>
        <source>查表</source>
        <translation>Look up</translation>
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
        <translation>Wheel pitch line speed V2=</translation>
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
        <translation>Worm reference diameter d1=</translation>
    </message>
    <message>
        <source>蜗轮分度圆直径d2=</source>
        <translation>Wheel reference diameter d2=</translation>
    </message>
    <message>
        <source>蜗杆顶圆直径da1=</source>
        <translation>Worm tip diameter da1=</translation>
    </message>
    <message>
        <source>蜗轮喉圆直径da2=</source>
        <translation>Wheel throat diameter da2=</translation>
    </message>
    <message>
        <source>蜗杆传动的中心距a=</source>
        <translation>Centre distance a=</translation>
    </message>
    <message>
        <source>蜗轮当量齿数Zv=</source>
        <translation>Virtual number of teeth Zv=</translation>
    </message>
    <message>
        <source>蜗轮螺旋角系数Yγ=</source>
        <translation>Helix angle factor Yγ=</translation>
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
        <translation>Estimated housing area A=</translation>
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
        <translation>Working condition: </translation>
    </message>
    <message>
        <source>系统载荷性质：</source>
        <translation>Load character: </translation>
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
        <translation>40 45 40Cr 40CrNi 42SiMn surface hardened</translation>
    </message>
    <message>
        <source>20Cr 20CrMnTi 12CrNi3A表面渗碳淬火</source>
        <translation>20Cr 20CrMnTi 12CrNi3A case hardened</translation>
    </message>
    <message>
        <source>45 调质处理</source>
        <translation>45 quenched and tempered</translation>
    </message>
    <message>
        <source>开式传动</source>
        <translation>Open drive</translation>
    </message>
    <message>
        <source>闭式传动</source>
        <translation>Closed drive</translation>
    </message>
    <message>
        <source>载荷均匀</source>
        <translation>Uniform load</translation>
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
