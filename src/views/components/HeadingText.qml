import QtQuick
import Dravlin.Views

BodyText {
    font: Theme.titleFont
    Accessible.role: Accessible.Heading
}
