<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>FormCha</name>
    <message>
        <source>插入法计算中间值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vs的上限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vs的下限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ρ′的上限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ρ′的下限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算的Vs值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算的ρ′值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormCha2</name>
    <message>
        <source>插入法计算中间值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zv的上限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zv的下限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YF的上限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YF的下限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算的Zv值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算的YF值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSigmaF</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算蜗杆传动主要几何尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验算弯曲疲劳强度σF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从下表选取齿形系数YF=          则蜗轮弯曲应力σF=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中间值计算可用插入法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜗轮的许用弯曲应力[σF]=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算[σF]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从蜗轮齿形系数YF表按Zv插值查取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热平衡计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表面传热系数h一般取(12～18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当箱体通风良好时取大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算Δt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>润滑油的温度升高Δt=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算说明书</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将设计的计算过程、受力分析与校核写成计算说明书（HTML、ODT或PDF）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零件图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘制蜗轮与蜗杆的零件图（A3，DXF、PDF或SVG）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormWoGanMain</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入已知参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入功率P1(kW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜗杆的传动比i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜗杆转速n1(r/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预计使用寿命(年)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜗轮转速n2(r/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每天工作时间(h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统工作条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统载荷性质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请从下表选择蜗轮及蜗杆材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开设计文件，按文件中的数据从第1步起逐步输入和计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开设计</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormZK</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算蜗杆头数z1 蜗轮头数z2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由传动比i确定蜗杆头数Z1=              则蜗轮头数Z2=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算蜗轮工作转矩T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>估计蜗杆啮合效率η1=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.89</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定轴承效率η2=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定搅油效率η3=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.96</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作转矩T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算载荷系数K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从下表选取工况系数KA=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动载荷系数Kv=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿向载荷分布系数Kβ=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>载荷系数K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formm3q</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算蜗轮齿面接触疲劳强度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从下表选取弹性系数ZE=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>则m3q应≥</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由极小值从下表选取m3q=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>则蜗杆直径系数q=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜗杆分度圆直径d1(mm)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜗杆模数m(mm)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从弹性系数ZE表查取（钢制蜗杆配所选蜗轮材料）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按蜗轮材料取[σH]许用范围的保守值（锡青铜取第2步所给区间的下限）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列出蜗杆基本参数表中满足m³q要求的各行，逐行算到第5步，比较后选用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>候选方案</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formv</name>
    <message>
        <source>圆柱蜗杆传动设计计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算蜗杆传动效率η</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传动效率η</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搅油效率η3=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轴承效率η2=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>则啮合效率η1=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由Vs从下表选取当量摩擦角ρ′=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从当量摩擦角ρ′表按Vs插值查取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验Kv及蜗轮材料的选取是否合理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验Kv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labelvs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labelγ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labelv2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把各步已输入的数据和所作的选择保存为设计文件，以后可再打开继续设计，也可用批处理程序计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>无效的参数！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
