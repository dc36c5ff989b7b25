<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>正在执行 Mendfill...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>标记笔
大小</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>打开现有文件</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>保存蒙版</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>将蒙版保存到磁盘</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>载入蒙版</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>从磁盘载入蒙版</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>以新名称保存图像</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>关闭此图像</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>将图像复制到剪贴板</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>从剪贴板载入图像</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除列表</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>撤销上一步操作</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>重做上一步撤销的操作</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>更改程序的常规设置</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除选区</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>清除来源区域</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消除</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>开始修复</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示应用程序的“关于”对话框</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>在 Facebook 上为我们点赞</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>在 Twitter 上关注我们</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>显示应用程序帮助</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>显示欢迎界面</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>擦除标记</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>标记笔</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>涂抹不需要的对象</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>参考线</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>放置线条以引导填充过程</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>清除线条</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>删除所有参考线</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>魔棒</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>根据颜色选择图像中的区域。</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>创建手绘选区</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多边形套索</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>创建多边形选区。</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>移动图像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>查看原图</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>文件已载入</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>图像已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>无法从剪贴板读取图像。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>打开蒙版</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>蒙版尺寸与图像尺寸不一致。</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>蒙版为空。</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>无法用图片的其余部分填充标记的区域。</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>启动时显示</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>订阅我们的新闻邮件，及时了解新闻、折扣和免费赠品。</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>您的电子邮箱：</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>在 Facebook 上为我们点赞</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>在 Twitter 上关注我们</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>请输入电子邮箱地址。</translation>
    </message>
</context>
</TS>
