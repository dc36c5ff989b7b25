<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>Mendfill 실행 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>마커
크기</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용치</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>기존 파일을 엽니다</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>마스크 저장</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>마스크를 디스크에 저장합니다</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>마스크 불러오기</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>디스크에서 마스크를 불러옵니다</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>이미지를 저장합니다</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>이미지를 새 이름으로 저장합니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>이 이미지를 닫습니다</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>프로그램을 종료합니다</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>이미지를 클립보드에 복사합니다</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>클립보드에서 붙여넣기</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>클립보드에서 이미지를 불러옵니다</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>마지막 작업을 취소합니다</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>취소한 작업을 다시 실행합니다</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>프로그램의 일반 설정을 변경합니다</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>선택 영역 지우기</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>소스 영역 지우기</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>복원 작업을 시작합니다</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>프로그램 정보를 표시합니다</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Facebook에서 좋아요 누르기</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>트위터</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>트위터에서 팔로우하기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>프로그램 도움말을 표시합니다</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>환영 화면을 표시합니다</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>표시를 지웁니다</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>마커</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>원치 않는 개체 위에 칠합니다</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>안내선</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>채우기 과정을 안내할 선을 배치합니다</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>선 지우기</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>모든 안내선을 제거합니다</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>색상을 기준으로 이미지의 영역을 선택합니다.</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>올가미</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>자유형 선택 영역을 만듭니다</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>다각형 올가미</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>다각형 선택 영역을 만듭니다.</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>이미지 이동</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>원본 보기</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>파일을 불러왔습니다</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>이미지가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>클립보드에서 이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>파일을 저장했습니다</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>마스크 열기</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>마스크 크기가 이미지 크기와 다릅니다.</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>마스크가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>표시한 영역은 사진의 나머지 부분으로 채울 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>프로그램 언어</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>시작할 때 표시</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>뉴스레터를 구독하고 새 소식, 할인, 무료 혜택을 받아 보세요.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Facebook에서 좋아요 누르기</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>트위터에서 팔로우하기</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>이메일 주소를 입력하세요.</translation>
    </message>
</context>
</TS>
